// One row of the sidebar: icon, label and badge; collapsed it shows the icon with the label as
// tooltip; a locked row reads as having no access and ignores clicks; a row without an action yet
// reads as disabled.
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { AnimatedNavIcon } from "@/components/icons/animated/AnimatedNavIcon";
import { PAGE_ICONS } from "@/components/icons/animated/pageIcons";
import { ownEntry } from "@/lib/icons/iconNames";

export interface SidebarNavRowProps {
  id: string;
  icon: string;
  label: string;
  ariaLabel?: string;
  active?: boolean;
  onClick?: () => void;
  /** Called at the press, before the click: the destination starts loading. */
  onPress?: () => void;
  collapsed?: boolean;
  badge?: ReactNode;
  locked?: boolean;
  /** Drawn in place of the row's own icon while set (the help row's assistant state). */
  iconOverride?: ReactNode;
}

/** A row as the sidebar's sections list it, before it knows whether the sidebar is collapsed. */
export type SidebarRow = Omit<SidebarNavRowProps, "collapsed"> & { rowKey?: string };

export function SidebarNavRow({
  id,
  icon,
  label,
  ariaLabel,
  active = false,
  onClick,
  onPress,
  collapsed = false,
  badge,
  locked = false,
  iconOverride,
}: SidebarNavRowProps) {
  const [hovered, setHovered] = useState(false);
  const colour = locked
    ? "var(--text-sec)"
    : active
      ? "color-mix(in srgb, var(--accent) 70%, transparent)"
      : hovered
        ? "var(--text-pri)"
        : "var(--text-sec)";
  const row = (
    <button
      type="button"
      data-nav-id={id}
      aria-current={active ? "page" : undefined}
      aria-disabled={locked || !onClick || undefined}
      aria-label={locked ? `${label}, no access` : (ariaLabel ?? (collapsed ? label : undefined))}
      onClick={locked ? undefined : onClick}
      onPointerDown={locked ? undefined : onPress}
      onMouseEnter={() => setHovered(true)}
      onMouseLeave={() => setHovered(false)}
      className="flex items-center text-left"
      style={{
        height: 32,
        width: collapsed ? 32 : 240,
        marginLeft: collapsed ? 4 : 0,
        padding: collapsed ? 4 : "0 12px 0 8px",
        gap: collapsed ? 0 : 8,
        borderRadius: 8,
        fontSize: 14,
        color: colour,
        opacity: locked ? 0.45 : 1,
        background: active ? "color-mix(in srgb, var(--accent) 12%, transparent)" : hovered && !locked ? "var(--bg-hover)" : "transparent",
        transition: "color 80ms linear, background-color 80ms linear",
        cursor: locked || !onClick ? "default" : "pointer",
      }}
    >
      <span
        className="relative inline-flex shrink-0 items-center justify-center"
        style={{
          width: 24,
          height: 24,
          transform: hovered && !active && !locked ? "scale(1.08)" : undefined,
          transition: "transform 80ms linear",
        }}
      >
        {iconOverride ??
          (ownEntry(PAGE_ICONS, id) ? <AnimatedNavIcon id={id} hovered={hovered} size={18} /> : <Icon name={icon} size="lg" />)}
        {badge ? <span style={{ position: "absolute", top: -2, right: -2 }}>{badge}</span> : null}
      </span>
      <span
        className="truncate"
        style={{
          flex: collapsed ? "0 0 0" : 1,
          opacity: collapsed ? 0 : 1,
          width: collapsed ? 0 : "auto",
          transition: "opacity 200ms ease-in-out",
        }}
      >
        {label}
      </span>
      {locked && !collapsed ? <Icon name="lock" size="sm" /> : null}
    </button>
  );
  return collapsed ? (
    <LabeledTooltip label={label} side="right">
      {row}
    </LabeledTooltip>
  ) : (
    row
  );
}
