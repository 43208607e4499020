import * as SwitchPrimitive from "radix-ui/switch";
import { forwardRef, type ComponentPropsWithoutRef, type ComponentRef } from "react";
import { cn } from "@/lib/util/cn";
import { triggerHaptic } from "@/lib/native/haptics";

/** A 40 × 22 on/off pill. */
export const Switch = forwardRef<ComponentRef<typeof SwitchPrimitive.Root>, ComponentPropsWithoutRef<typeof SwitchPrimitive.Root>>(
  function Switch({ className, onClick, ...props }, ref) {
    return (
      <SwitchPrimitive.Root
        ref={ref}
        className={cn(
          "peer inline-flex h-[22px] w-10 shrink-0 items-center rounded-full border-2 border-transparent p-0",
          "transition-[background-color] duration-150 ease-out",
          "data-[state=unchecked]:bg-[var(--border-strong)] enabled:data-[state=unchecked]:hover:brightness-110",
          "data-[state=checked]:bg-[var(--color-teal-9)] enabled:data-[state=checked]:hover:bg-[var(--color-teal-10)]",
          "focus-visible:outline-none focus-visible:shadow-[0_0_0_2px_color-mix(in_srgb,var(--color-teal-8)_50%,transparent)]",
          "disabled:cursor-not-allowed disabled:opacity-50",
          className,
        )}
        onClick={(event) => {
          triggerHaptic("medium");
          onClick?.(event);
        }}
        {...props}
      >
        <SwitchPrimitive.Thumb
          className={cn(
            "pointer-events-none block size-4 rounded-full bg-white",
            "shadow-[inset_0_0_0_1px_var(--border)] transition-[transform,box-shadow] duration-150 ease-out",
            "data-[state=checked]:translate-x-5 data-[state=checked]:shadow-[inset_0_0_0_1px_color-mix(in_srgb,var(--color-teal-9)_30%,var(--border))]",
          )}
        />
      </SwitchPrimitive.Root>
    );
  },
);
