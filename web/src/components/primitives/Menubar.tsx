// The canonical menu bar: a row of menu triggers whose panels share the dropdown menu's look;
// arrows move between the bar's menus and through their items.
import type { ComponentProps } from "react";
import * as Bar from "radix-ui/menubar";

import { cn } from "@/lib/util/cn";
import { easeOutTiming } from "./overlay/floatingLook";
import { canonicalMenuLook, menuPanelClass, MenuShortcut } from "./overlay/menuLook";
import { createMenuParts } from "./overlay/menuParts";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

const parts = createMenuParts(Bar, canonicalMenuLook);

export function Menubar({ className, ...props }: ComponentProps<typeof Bar.Root>) {
  return <Bar.Root className={cn("flex h-8 items-center gap-1 bg-transparent", className)} {...props} />;
}

export function MenubarTrigger({ className, ...props }: ComponentProps<typeof Bar.Trigger>) {
  return (
    <Bar.Trigger
      className={cn(
        "flex h-7 cursor-default select-none items-center rounded-[var(--radius-sm)] border-0 bg-transparent px-2 py-1",
        "text-label leading-none text-[var(--text-sec)] outline-none",
        "hover:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] hover:text-[var(--text-pri)]",
        "focus:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] focus:text-[var(--text-pri)]",
        "data-[state=open]:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] data-[state=open]:text-[var(--text-pri)]",
        "data-[disabled]:opacity-50",
        className,
      )}
      {...props}
    />
  );
}

export const MenubarMenu = Bar.Menu;
export const MenubarGroup = Bar.Group;
export const MenubarRadioGroup = Bar.RadioGroup;
export const MenubarSub = Bar.Sub;
export const MenubarItem = parts.Item;
export const MenubarCheckboxItem = parts.CheckboxItem;
export const MenubarRadioItem = parts.RadioItem;
export const MenubarSubTrigger = parts.SubTrigger;
export const MenubarLabel = parts.Label;
export const MenubarSeparator = parts.Separator;
export const MenubarShortcut = MenuShortcut;

export function MenubarContent({
  align = "start",
  alignOffset = -4,
  sideOffset = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof Bar.Content>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={Bar.Portal}>
      {(layer) => (
        <Bar.Content
          align={align}
          alignOffset={alignOffset}
          sideOffset={sideOffset}
          className={cn(menuPanelClass, className)}
          style={{ zIndex: layer.zIndex, ...easeOutTiming(180), ...style }}
          {...props}
        >
          {children}
        </Bar.Content>
      )}
    </OverlayPortal>
  );
}

export function MenubarSubContent({ collisionPadding = 8, className, style, children, ...props }: ComponentProps<typeof Bar.SubContent>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={Bar.Portal}>
      {(layer) => (
        <Bar.SubContent
          collisionPadding={collisionPadding}
          className={cn(menuPanelClass, className)}
          style={{ zIndex: layer.zIndex, ...easeOutTiming(180), ...style }}
          {...props}
        >
          {children}
        </Bar.SubContent>
      )}
    </OverlayPortal>
  );
}
