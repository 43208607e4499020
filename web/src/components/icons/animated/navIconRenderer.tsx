// Sidebar rows keep their icons as render functions of the row's hover, so hovering a row plays
// its icon; icons without an animation stay plain nodes.
import type { ReactNode } from "react";

import { ownEntry } from "@/lib/icons/iconNames";
import { AnimatedNavIcon } from "./AnimatedNavIcon";
import { DOC_TYPE_SECTION, PAGE_ICONS } from "./pageIcons";

export type NavIconRender = (hovered: boolean) => ReactNode;
export type NavIcon = ReactNode | NavIconRender;

export type NavIconOptions = { size?: number; className?: string; fallback?: ReactNode };

export function navIconRenderer(id: string | null | undefined, { size, className, fallback }: NavIconOptions = {}): NavIcon {
  if (!id || !ownEntry(PAGE_ICONS, id)) return fallback;
  return (hovered: boolean) => <AnimatedNavIcon id={id} hovered={hovered} size={size} className={className} />;
}

export function docTypeIconRenderer(type: string | null | undefined, options: NavIconOptions = {}): NavIcon {
  return navIconRenderer(type ? ownEntry(DOC_TYPE_SECTION, type) : undefined, options);
}

export function renderNavIcon(icon: NavIcon, hovered: boolean): ReactNode {
  return typeof icon === "function" ? icon(hovered) : icon;
}
