// The classic two-state toggle button.
import * as TogglePrimitive from "radix-ui/toggle";
import type { ComponentProps } from "react";

import { triggerHaptic } from "@/lib/native/haptics";
import { toggleVariants, type ToggleSize, type ToggleVariant } from "./toggle-variants";

export type UiToggleProps = ComponentProps<typeof TogglePrimitive.Root> & { variant?: ToggleVariant; size?: ToggleSize };

export function UiToggle({ variant, size, className, onClick, ...props }: UiToggleProps) {
  return (
    <TogglePrimitive.Root
      className={toggleVariants({ variant, size, className })}
      onClick={(event) => {
        triggerHaptic("selection");
        onClick?.(event);
      }}
      {...props}
    />
  );
}
UiToggle.displayName = "UiToggle";
