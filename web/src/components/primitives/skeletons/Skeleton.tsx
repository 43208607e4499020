// The skeleton block: a pulsing placeholder in the text colour at low alpha.
import type { HTMLAttributes } from "react";

import { cn } from "@/lib/util/cn";

export function Skeleton({ className, style, ...rest }: HTMLAttributes<HTMLDivElement>) {
  return (
    <div
      className={cn("animate-pulse rounded-md", className)}
      style={{ background: "hsl(var(--foreground) / 0.26)", ...style }}
      {...rest}
    />
  );
}

/** A bar `height` px high and `width` wide (px, or a CSS length such as "50%"). */
export function Bar({
  height,
  width,
  className,
  style,
}: {
  height: number;
  width: number | string;
  className?: string;
  style?: HTMLAttributes<HTMLDivElement>["style"];
}) {
  return <Skeleton className={className} style={{ height, width, flexShrink: 0, ...style }} />;
}
