// The glyph for a kebab-case name: built in, or a lazily loaded one shared by every caller, so
// each icon module is fetched at most once per page load.
import { lazy, type LazyExoticComponent } from "react";
import type { LucideIcon } from "lucide-react";

import { ownEntry } from "./iconNames";
import { BUILT_IN_GLYPHS, ICON_MODULES } from "./iconModules";
import { NAMED_ICONS } from "./namedIcons";

export type IconGlyph = LucideIcon | LazyExoticComponent<LucideIcon>;

const lazyGlyphs = new Map<string, LazyExoticComponent<LucideIcon>>();

function lazyGlyph(name: string): LazyExoticComponent<LucideIcon> | null {
  const cached = lazyGlyphs.get(name);
  if (cached) return cached;
  const load = ownEntry(ICON_MODULES, name);
  if (!load) return null;
  const glyph = lazy(load);
  lazyGlyphs.set(name, glyph);
  return glyph;
}

export function resolveIcon(name: string): IconGlyph | null {
  return ownEntry(NAMED_ICONS, name) ?? ownEntry(BUILT_IN_GLYPHS, name) ?? lazyGlyph(name);
}
