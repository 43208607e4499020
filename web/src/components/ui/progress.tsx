import * as ProgressPrimitive from "radix-ui/progress";
import { forwardRef, type ComponentPropsWithoutRef, type ComponentRef } from "react";
import { cn } from "@/lib/util/cn";

/** A full-width pill that fills to `value` percent (a missing value counts as 0). */
export const Progress = forwardRef<ComponentRef<typeof ProgressPrimitive.Root>, ComponentPropsWithoutRef<typeof ProgressPrimitive.Root>>(
  function Progress({ className, value, ...props }, ref) {
    return (
      <ProgressPrimitive.Root
        ref={ref}
        value={value}
        className={cn("relative h-4 w-full overflow-hidden rounded-full bg-secondary", className)}
        {...props}
      >
        <ProgressPrimitive.Indicator
          className="h-full w-full flex-1 bg-primary transition-all"
          style={{ transform: `translateX(-${100 - (value ?? 0)}%)` }}
        />
      </ProgressPrimitive.Root>
    );
  },
);
