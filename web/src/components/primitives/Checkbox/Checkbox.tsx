import * as CheckboxPrimitive from "radix-ui/checkbox";
import { forwardRef, type ComponentPropsWithoutRef, type ComponentRef } from "react";
import { cn } from "@/lib/util/cn";
import { triggerHaptic } from "@/lib/native/haptics";
import { Icon } from "../../icons/Icon";

const RING = "focus-visible:outline-none focus-visible:shadow-[0_0_0_2px_color-mix(in_srgb,var(--color-teal-9)_50%,transparent)]";

/** A 16 px check box; `checked` may also be "indeterminate", drawn with a minus. */
export const Checkbox = forwardRef<ComponentRef<typeof CheckboxPrimitive.Root>, ComponentPropsWithoutRef<typeof CheckboxPrimitive.Root>>(
  function Checkbox({ className, onClick, ...props }, ref) {
    return (
      <CheckboxPrimitive.Root
        ref={ref}
        className={cn(
          "peer group inline-flex size-4 shrink-0 items-center justify-center rounded-[4px] border border-[var(--border-strong)] bg-transparent p-0",
          "data-[state=checked]:border-[var(--color-teal-9)] data-[state=checked]:bg-[var(--color-teal-9)]",
          "data-[state=indeterminate]:border-[var(--color-teal-9)] data-[state=indeterminate]:bg-[var(--color-teal-9)]",
          "enabled:hover:border-[var(--color-teal-8)]",
          RING,
          "disabled:pointer-events-none disabled:cursor-not-allowed disabled:opacity-50",
          className,
        )}
        onClick={(event) => {
          triggerHaptic("selection");
          onClick?.(event);
        }}
        {...props}
      >
        {/* The mark follows the box's state by style alone: no indicator is mounted on each tick,
            which read the page's computed style and cost a style pass per box in a long list. */}
        <span aria-hidden className="flex items-center justify-center text-[var(--text-on-solid-dark)]">
          <span className="hidden group-data-[state=checked]:inline-flex">
            <Icon name="check" size="xs" />
          </span>
          <span className="hidden group-data-[state=indeterminate]:inline-flex">
            <Icon name="minus" size="xs" />
          </span>
        </span>
      </CheckboxPrimitive.Root>
    );
  },
);
Checkbox.displayName = "Checkbox";
