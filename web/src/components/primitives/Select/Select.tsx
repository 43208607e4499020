import * as SelectPrimitive from "radix-ui/select";
import { createContext, forwardRef, useContext, type ComponentProps, type ComponentPropsWithoutRef, type ComponentRef } from "react";
import { cn } from "@/lib/util/cn";
import { triggerHaptic } from "@/lib/native/haptics";
import { Icon } from "../../icons/Icon";
import { FieldBox } from "../Input/FieldBox";
import { OVERLAY_LAYERS, raisedStyle } from "../overlay/layers";
import { OverlayPortal } from "../overlay/OverlayPortal";

// The trigger learns from the root whether the select is disabled, for its field box.
const SelectDisabled = createContext(false);

export function Select(props: ComponentProps<typeof SelectPrimitive.Root>) {
  return (
    <SelectDisabled.Provider value={props.disabled ?? false}>
      <SelectPrimitive.Root {...props} />
    </SelectDisabled.Provider>
  );
}
export const SelectGroup = SelectPrimitive.Group;
export const SelectValue = SelectPrimitive.Value;

export const SelectTrigger = forwardRef<
  ComponentRef<typeof SelectPrimitive.Trigger>,
  ComponentPropsWithoutRef<typeof SelectPrimitive.Trigger>
>(function SelectTrigger({ className, children, ...props }, ref) {
  const disabled = useContext(SelectDisabled) || props.disabled === true;
  return (
    <FieldBox asChild disabled={disabled}>
      <SelectPrimitive.Trigger
        ref={ref}
        className={cn(
          "flex h-8 w-full items-center justify-between gap-2 px-3 py-1",
          "text-body text-left text-[var(--text-pri)]",
          "focus:outline-none focus-visible:outline-none",
          "disabled:pointer-events-none disabled:cursor-not-allowed",
          "[&>span]:line-clamp-1",
          className,
        )}
        {...props}
      >
        {children}
        <SelectPrimitive.Icon asChild>
          <span className="inline-flex shrink-0 text-[var(--text-ter)]">
            <Icon name="chevron-down" size="sm" />
          </span>
        </SelectPrimitive.Icon>
      </SelectPrimitive.Trigger>
    </FieldBox>
  );
});

export const SelectScrollUpButton = forwardRef<
  ComponentRef<typeof SelectPrimitive.ScrollUpButton>,
  ComponentPropsWithoutRef<typeof SelectPrimitive.ScrollUpButton>
>(function SelectScrollUpButton({ className, ...props }, ref) {
  return (
    <SelectPrimitive.ScrollUpButton ref={ref} className={cn("flex cursor-default items-center justify-center p-1", className)} {...props}>
      <Icon name="chevron-up" size="sm" />
    </SelectPrimitive.ScrollUpButton>
  );
});

export const SelectScrollDownButton = forwardRef<
  ComponentRef<typeof SelectPrimitive.ScrollDownButton>,
  ComponentPropsWithoutRef<typeof SelectPrimitive.ScrollDownButton>
>(function SelectScrollDownButton({ className, ...props }, ref) {
  return (
    <SelectPrimitive.ScrollDownButton ref={ref} className={cn("flex cursor-default items-center justify-center p-1", className)} {...props}>
      <Icon name="chevron-down" size="sm" />
    </SelectPrimitive.ScrollDownButton>
  );
});

/** The list panel, on the floating-menu layer; as a popper it is at least as wide as its trigger. */
export const SelectContent = forwardRef<
  ComponentRef<typeof SelectPrimitive.Content>,
  ComponentPropsWithoutRef<typeof SelectPrimitive.Content>
>(function SelectContent({ className, children, position = "popper", sideOffset, style, ...props }, ref) {
  const popper = position === "popper";
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={SelectPrimitive.Portal}>
      {(layer) => (
        <SelectPrimitive.Content
          ref={ref}
          position={position}
          sideOffset={sideOffset ?? (popper ? 4 : undefined)}
          style={raisedStyle(layer, style)}
          className={cn(
            "relative z-[75] max-h-96 min-w-[8rem] overflow-hidden rounded-[var(--radius-lg)] border border-[var(--border-elevated)] bg-[var(--bg-elevated)] text-[var(--text-pri)] shadow-[var(--shadow-elevated)]",
            "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=open]:zoom-in-95",
            "data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95",
            "data-[side=bottom]:slide-in-from-top-2 data-[side=top]:slide-in-from-bottom-2 data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2",
            popper && "max-h-[min(24rem,var(--radix-select-content-available-height))]",
            className,
          )}
          {...props}
        >
          <SelectScrollUpButton />
          <SelectPrimitive.Viewport
            className={cn("p-1", popper && "h-[var(--radix-select-trigger-height)] w-full min-w-[var(--radix-select-trigger-width)]")}
          >
            {children}
          </SelectPrimitive.Viewport>
          <SelectScrollDownButton />
        </SelectPrimitive.Content>
      )}
    </OverlayPortal>
  );
});

export const SelectLabel = forwardRef<ComponentRef<typeof SelectPrimitive.Label>, ComponentPropsWithoutRef<typeof SelectPrimitive.Label>>(
  function SelectLabel({ className, ...props }, ref) {
    return (
      <SelectPrimitive.Label
        ref={ref}
        className={cn("py-1.5 pl-8 pr-2 text-overline-lg font-semibold uppercase text-[var(--text-ter)]", className)}
        {...props}
      />
    );
  },
);

export const SelectItem = forwardRef<ComponentRef<typeof SelectPrimitive.Item>, ComponentPropsWithoutRef<typeof SelectPrimitive.Item>>(
  function SelectItem({ className, children, onPointerUp, ...props }, ref) {
    return (
      <SelectPrimitive.Item
        ref={ref}
        className={cn(
          "relative flex w-full cursor-default select-none items-center rounded-[var(--radius-sm)] py-1.5 pl-8 pr-2 text-body text-[var(--text-pri)] outline-none",
          "hover:bg-[color-mix(in_srgb,var(--text-pri)_8%,transparent)] focus:bg-[color-mix(in_srgb,var(--text-pri)_8%,transparent)]",
          "data-[highlighted]:bg-[color-mix(in_srgb,var(--text-pri)_8%,transparent)]",
          "data-[disabled]:pointer-events-none data-[disabled]:opacity-50",
          className,
        )}
        onPointerUp={(event) => {
          triggerHaptic("selection");
          onPointerUp?.(event);
        }}
        {...props}
      >
        <span className="absolute left-2 flex size-4 items-center justify-center">
          <SelectPrimitive.ItemIndicator>
            <Icon name="check" size="xs" />
          </SelectPrimitive.ItemIndicator>
        </span>
        <SelectPrimitive.ItemText>{children}</SelectPrimitive.ItemText>
      </SelectPrimitive.Item>
    );
  },
);

export const SelectSeparator = forwardRef<
  ComponentRef<typeof SelectPrimitive.Separator>,
  ComponentPropsWithoutRef<typeof SelectPrimitive.Separator>
>(function SelectSeparator({ className, ...props }, ref) {
  return <SelectPrimitive.Separator ref={ref} className={cn("-mx-1 my-1 h-px bg-[var(--border-sub)]", className)} {...props} />;
});
