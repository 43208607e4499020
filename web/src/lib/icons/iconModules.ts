// Every icon of the set by kebab-case name, each behind a loader that fetches its own module on
// first use. Glyphs the page carries anyway (the named and static icons) answer at once.
import type { LucideIcon } from "lucide-react";
import lucideModules from "lucide-react/dynamicIconImports";

import { displayNameOf, ownEntry } from "./iconNames";
import { NAMED_ICONS } from "./namedIcons";
import { STATIC_ICONS } from "./staticIcons";

export type IconModule = { default: LucideIcon };
export type IconLoader = () => Promise<IconModule>;

function builtInGlyphs(): Record<string, LucideIcon> {
  const glyphs: Record<string, LucideIcon> = {};
  for (const name of Object.keys(lucideModules)) {
    const glyph = ownEntry(NAMED_ICONS, name) ?? ownEntry(STATIC_ICONS, displayNameOf(name));
    if (glyph) glyphs[name] = glyph;
  }
  return glyphs;
}

/** Icon-set names whose glyph is already in the page. */
export const BUILT_IN_GLYPHS: Readonly<Record<string, LucideIcon>> = builtInGlyphs();

export const ICON_MODULES: Readonly<Record<string, IconLoader>> = {
  ...(lucideModules as Record<string, IconLoader>),
  ...Object.fromEntries(
    Object.entries(BUILT_IN_GLYPHS).map(([name, glyph]): [string, IconLoader] => [name, () => Promise.resolve({ default: glyph })]),
  ),
};

/** The names of ICON_MODULES, in the set's order: what the icon picker searches. */
export const ICON_NAMES: readonly string[] = Object.keys(ICON_MODULES);
