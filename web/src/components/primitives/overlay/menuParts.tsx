// The item-level parts every menu family shares (dropdown, menu bar, context menu): plain, check
// and radio items, sub-menu triggers, labels and separators, bound to one primitive set and one look.
import type { ComponentProps, ReactNode } from "react";
import type { DropdownMenu } from "radix-ui";

import { cn } from "@/lib/util/cn";
import { triggerHaptic, type HapticKind } from "@/lib/native/haptics";

// The menu primitives share their item parts' shapes; the dropdown's types stand for all of them.
export interface MenuPrimitiveSet {
  Item: typeof DropdownMenu.Item;
  CheckboxItem: typeof DropdownMenu.CheckboxItem;
  RadioItem: typeof DropdownMenu.RadioItem;
  ItemIndicator: typeof DropdownMenu.ItemIndicator;
  SubTrigger: typeof DropdownMenu.SubTrigger;
  Label: typeof DropdownMenu.Label;
  Separator: typeof DropdownMenu.Separator;
}

export interface ItemLookOptions {
  inset?: boolean;
  destructive?: boolean;
}

export interface MenuLook {
  item: (options: ItemLookOptions) => string;
  // Check and radio items; they leave room for the indicator on the left.
  choiceItem: string;
  indicator: string;
  checkMark: ReactNode;
  radioMark: ReactNode;
  subTrigger: (inset: boolean) => string;
  subTriggerMark: ReactNode;
  label: (inset: boolean) => string;
  separator: string;
  // The touch feedback of choosing an item.
  haptic: HapticKind;
}

export function createMenuParts(primitives: MenuPrimitiveSet, look: MenuLook) {
  const { Item: ItemPrimitive, CheckboxItem: CheckPrimitive, RadioItem: RadioPrimitive } = primitives;
  const { ItemIndicator, SubTrigger: SubTriggerPrimitive, Label: LabelPrimitive, Separator: SeparatorPrimitive } = primitives;

  function withHaptic(onSelect: ((event: Event) => void) | undefined) {
    return (event: Event) => {
      triggerHaptic(look.haptic);
      onSelect?.(event);
    };
  }

  function Item({ inset, destructive, className, onSelect, ...props }: ComponentProps<typeof ItemPrimitive> & ItemLookOptions) {
    return <ItemPrimitive className={cn(look.item({ inset, destructive }), className)} onSelect={withHaptic(onSelect)} {...props} />;
  }

  function CheckboxItem({ className, children, onSelect, ...props }: ComponentProps<typeof CheckPrimitive>) {
    return (
      <CheckPrimitive className={cn(look.choiceItem, className)} onSelect={withHaptic(onSelect)} {...props}>
        <span className={look.indicator}>
          <ItemIndicator>{look.checkMark}</ItemIndicator>
        </span>
        {children}
      </CheckPrimitive>
    );
  }

  function RadioItem({ className, children, onSelect, ...props }: ComponentProps<typeof RadioPrimitive>) {
    return (
      <RadioPrimitive className={cn(look.choiceItem, className)} onSelect={withHaptic(onSelect)} {...props}>
        <span className={look.indicator}>
          <ItemIndicator>{look.radioMark}</ItemIndicator>
        </span>
        {children}
      </RadioPrimitive>
    );
  }

  function SubTrigger({ inset = false, className, children, ...props }: ComponentProps<typeof SubTriggerPrimitive> & { inset?: boolean }) {
    return (
      <SubTriggerPrimitive className={cn(look.subTrigger(inset), className)} {...props}>
        {children}
        {look.subTriggerMark}
      </SubTriggerPrimitive>
    );
  }

  function Label({ inset = false, className, ...props }: ComponentProps<typeof LabelPrimitive> & { inset?: boolean }) {
    return <LabelPrimitive className={cn(look.label(inset), className)} {...props} />;
  }

  function Separator({ className, ...props }: ComponentProps<typeof SeparatorPrimitive>) {
    return <SeparatorPrimitive className={cn(look.separator, className)} {...props} />;
  }

  return { Item, CheckboxItem, RadioItem, SubTrigger, Label, Separator };
}
