// An icon of the set by kebab-case name. Built-in names draw at once; the rest load on first
// use while an empty box of the same size holds their place.
import { Suspense, useMemo } from "react";

import { cn } from "@/lib/util/cn";
import { ICON_SIZES, type IconSize } from "@/lib/icons/iconSizes";
import { resolveIcon } from "@/lib/icons/resolveIcon";

const STROKE_WIDTH = 1.5;

export type IconProps = {
  name: string;
  size?: IconSize;
  className?: string;
  "aria-label"?: string;
};

export function Icon({ name, size = "md", className, "aria-label": label }: IconProps) {
  const px = ICON_SIZES[size];
  // Kept for the icon's life, so one that failed to load is not asked for again on every render.
  const Glyph = useMemo(() => resolveIcon(name), [name]);
  return (
    <span
      className={cn("inline-flex shrink-0 items-center justify-center", className)}
      style={{ width: px, height: px, lineHeight: 0 }}
      {...(label ? { role: "img", "aria-label": label } : { "aria-hidden": true })}
    >
      {Glyph ? (
        <Suspense fallback={<span style={{ display: "inline-block", width: px, height: px }} />}>
          <Glyph size={px} strokeWidth={STROKE_WIDTH} aria-hidden="true" />
        </Suspense>
      ) : null}
    </span>
  );
}
