// The scrolling surface under a page's fixed bars: it fills the remaining height and only it
// scrolls.
import { forwardRef, type HTMLAttributes } from "react";

import { cn } from "@/lib/util/cn";

export interface WorkspaceSurfaceProps extends HTMLAttributes<HTMLDivElement> {
  isScrollable?: boolean;
}

export const WorkspaceSurface = forwardRef<HTMLDivElement, WorkspaceSurfaceProps>(function WorkspaceSurface(
  { isScrollable = true, className, ...rest },
  ref,
) {
  return (
    <div
      ref={ref}
      className={cn("min-h-0 flex-1 overflow-x-hidden", isScrollable ? "overflow-y-auto" : "overflow-y-hidden", className)}
      {...rest}
    />
  );
});
