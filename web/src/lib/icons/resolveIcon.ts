// The glyph for a kebab-case name: built in, or a lazily loaded one shared by every caller, so
// each icon module is fetched once per page load. A module that cannot be fetched (the network
// went away) draws nothing rather than failing the page, and the next icon drawn asks again.
import { createElement, forwardRef, lazy, type LazyExoticComponent } from "react";
import type { LucideIcon, LucideProps } from "lucide-react";

import { ownEntry } from "./iconNames";
import { BUILT_IN_GLYPHS, ICON_MODULES } from "./iconModules";
import { NAMED_ICONS } from "./namedIcons";

export type IconGlyph = LucideIcon | LazyExoticComponent<LucideIcon>;

const lazyGlyphs = new Map<string, LazyExoticComponent<LucideIcon>>();

// Drawn in place of an icon whose module could not be fetched: an empty box of the icon's size.
const NO_GLYPH: LucideIcon = forwardRef<SVGSVGElement, LucideProps>(function NoGlyph(
  { size = 24, absoluteStrokeWidth: _absolute, nonScalingStroke: _nonScaling, ...svg },
  ref,
) {
  return createElement("svg", { ref, width: size, height: size, viewBox: "0 0 24 24", fill: "none", ...svg });
});

function lazyGlyph(name: string): LazyExoticComponent<LucideIcon> | null {
  const cached = lazyGlyphs.get(name);
  if (cached) return cached;
  const load = ownEntry(ICON_MODULES, name);
  if (!load) return null;
  const glyph = lazy(() =>
    load().catch((error: unknown) => {
      if (lazyGlyphs.get(name) === glyph) lazyGlyphs.delete(name);
      console.warn(`[icons] The icon module "${name}" failed to load`, error);
      return { default: NO_GLYPH };
    }),
  );
  lazyGlyphs.set(name, glyph);
  return glyph;
}

export function resolveIcon(name: string): IconGlyph | null {
  return ownEntry(NAMED_ICONS, name) ?? ownEntry(BUILT_IN_GLYPHS, name) ?? lazyGlyph(name);
}
