// A tappable card of the phone layout: an in-app link, a button or a plain block.
import type { CSSProperties, ReactNode } from "react";
import { Link } from "react-router-dom";

import { cn } from "@/lib/util/cn";

export interface MobileCardProps {
  to?: string;
  onClick?: () => void;
  cover?: ReactNode;
  trailing?: ReactNode;
  children?: ReactNode;
  active?: boolean;
  bodyPadding?: number;
  className?: string;
  style?: CSSProperties;
  "aria-label"?: string;
}

export function MobileCard({
  to,
  onClick,
  cover,
  trailing,
  children,
  active = false,
  bodyPadding = 14,
  className,
  style,
  ...rest
}: MobileCardProps) {
  const look: CSSProperties = {
    background: "hsl(var(--card))",
    color: "var(--text-pri)",
    WebkitTapHighlightColor: "transparent",
    border: `1px solid ${active ? "var(--accent)" : "var(--border-sub, var(--border))"}`,
    borderRadius: "var(--radius-card, 16px)",
    boxShadow: active ? "0 0 0 2px color-mix(in srgb, var(--accent) 35%, transparent)" : "var(--shadow-card, 0 1px 2px rgb(0 0 0 / 0.06))",
    ...style,
  };
  const classes = cn("relative flex flex-col overflow-hidden no-underline", className);
  const content = (
    <>
      {cover}
      {trailing && (
        <div className="absolute z-[2]" style={{ top: 8, right: 8 }}>
          {trailing}
        </div>
      )}
      <div className="flex flex-col" style={{ padding: bodyPadding, gap: 6 }}>
        {children}
      </div>
    </>
  );
  if (to !== undefined) {
    return (
      <Link to={to} aria-label={rest["aria-label"]} className={classes} style={look}>
        {content}
      </Link>
    );
  }
  if (onClick) {
    return (
      <button
        type="button"
        onClick={onClick}
        aria-label={rest["aria-label"]}
        className={cn(classes, "w-full text-left")}
        style={{ font: "inherit", ...look }}
      >
        {content}
      </button>
    );
  }
  return (
    <div aria-label={rest["aria-label"]} className={classes} style={look}>
      {content}
    </div>
  );
}
