// The scrolling body of list-like widgets, with a fade along the bottom while more lies below.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { useScrollFade } from "@/lib/appearance/useScrollFade";

export function WidgetScrollArea({
  className,
  contentClassName,
  children,
}: {
  className?: string;
  contentClassName?: string;
  children?: ReactNode;
}) {
  const fade = useScrollFade<HTMLDivElement>(32);
  return (
    <div className={cn("relative min-h-0 flex-1", className)}>
      <div ref={fade.ref} className="h-full overflow-y-auto">
        <div className={cn("min-h-full", contentClassName)}>{children}</div>
      </div>
      {fade.showBottom ? (
        <div
          aria-hidden
          className="pointer-events-none absolute inset-x-0 bottom-0"
          style={{ height: 32, background: "linear-gradient(to bottom, transparent, var(--color-card))" }}
        />
      ) : null}
    </div>
  );
}
