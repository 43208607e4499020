// The frame both small status marks share: a button when clickable, else an image, with the
// same hover wash, focus ring and disabled look.
import type { CSSProperties, ReactNode } from "react";

import { cn } from "@/lib/util/cn";

export interface StatusMarkFrameProps {
  size: number;
  label: string;
  onClick?: () => void;
  disabled?: boolean;
  className?: string;
  style?: CSSProperties;
  children: ReactNode;
}

export function StatusMarkFrame({ size, label, onClick, disabled = false, className, style, children }: StatusMarkFrameProps) {
  const interactive = onClick !== undefined && !disabled;
  const classes = cn(
    "inline-flex shrink-0 items-center justify-center rounded-full p-0 transition-colors duration-75 ease-out",
    interactive &&
      "cursor-pointer hover:bg-[color-mix(in_srgb,var(--text-pri)_6%,transparent)] focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-[color-mix(in_srgb,var(--accent)_50%,transparent)]",
    disabled && "cursor-not-allowed opacity-50",
    className,
  );
  const frameStyle: CSSProperties = { width: size, height: size, background: interactive ? undefined : "transparent", ...style };
  if (onClick === undefined) {
    return (
      <span role="img" aria-label={label} className={classes} style={frameStyle}>
        {children}
      </span>
    );
  }
  return (
    <button type="button" aria-label={label} onClick={onClick} disabled={disabled} className={cn("border-0", classes)} style={frameStyle}>
      {children}
    </button>
  );
}
