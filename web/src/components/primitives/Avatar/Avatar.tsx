// A round avatar: the person's picture, else their initials on a colour picked from their id.
import type { CSSProperties } from "react";

import { cn } from "@/lib/util/cn";
import { initialsOf } from "@/lib/util/initials";
import { avatarColour } from "./avatarColour";

export interface AvatarProps {
  id: string;
  name?: string | null;
  avatarUrl?: string | null;
  color?: string;
  size?: number;
  /** What stands in for the initials of a blank name. */
  initialsFallback?: string;
  /** Drawn in place of the initials made from the name, for callers with their own rule. */
  initials?: string;
  className?: string;
  style?: CSSProperties;
}

export function Avatar({ id, name, avatarUrl, color, size = 20, initialsFallback, initials, className, style }: AvatarProps) {
  return (
    <span
      className={cn("inline-flex shrink-0 select-none items-center justify-center overflow-hidden rounded-full font-medium", className)}
      style={{
        width: size,
        height: size,
        background: color ?? avatarColour(id),
        color: "var(--text-on-solid-dark)",
        letterSpacing: "0.02em",
        fontSize: Math.max(9, Math.floor(size * 0.4)),
        ...style,
      }}
    >
      {avatarUrl ? (
        <img src={avatarUrl} alt={name ?? ""} className="h-full w-full object-cover" />
      ) : (
        (initials ?? initialsOf(name, initialsFallback))
      )}
    </span>
  );
}
