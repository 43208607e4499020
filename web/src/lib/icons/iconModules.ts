// Every icon of the set by kebab-case name, each behind a loader that fetches its own module on
// first use (with the small table of loaders for its first letter). Glyphs the page carries
// anyway (the named, static and offline icons) answer at once.
import type { LucideIcon } from "lucide-react";
import { ICON_SET_NAMES as SET_NAMES, ICON_SET_TABLES } from "virtual:icon-set";

import { displayNameOf, ownEntry } from "./iconNames";
import { NAMED_ICONS } from "./namedIcons";
import { OFFLINE_ICONS } from "./offlineIcons";
import { STATIC_ICONS } from "./staticIcons";

export type IconModule = { default: LucideIcon };
export type IconLoader = () => Promise<IconModule>;

function fromSet(name: string): IconLoader {
  return async () => {
    const table = ownEntry(ICON_SET_TABLES, name.charAt(0));
    const load = table ? ownEntry((await table()).default, name) : undefined;
    if (!load) throw new Error(`the icon set has no module for "${name}"`);
    return load();
  };
}

function builtInGlyphs(): Record<string, LucideIcon> {
  const glyphs: Record<string, LucideIcon> = {};
  for (const name of SET_NAMES) {
    const glyph = ownEntry(NAMED_ICONS, name) ?? ownEntry(OFFLINE_ICONS, name) ?? ownEntry(STATIC_ICONS, displayNameOf(name));
    if (glyph) glyphs[name] = glyph;
  }
  return glyphs;
}

/** Icon-set names whose glyph is already in the page. */
export const BUILT_IN_GLYPHS: Readonly<Record<string, LucideIcon>> = builtInGlyphs();

export const ICON_MODULES: Readonly<Record<string, IconLoader>> = {
  ...Object.fromEntries(SET_NAMES.map((name): [string, IconLoader] => [name, fromSet(name)])),
  ...Object.fromEntries(
    Object.entries(BUILT_IN_GLYPHS).map(([name, glyph]): [string, IconLoader] => [name, () => Promise.resolve({ default: glyph })]),
  ),
};

/** The names of ICON_MODULES, in the set's order: what the icon picker searches. */
export const ICON_NAMES: readonly string[] = Object.keys(ICON_MODULES);
