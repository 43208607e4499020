// The palette's scope chips and the in: tokens that lock a scope from the input, from the
// features' manifests.
import { FEATURES } from "../../features";
import type { PaletteScope } from "./searchResultTypes";

const DECLARED = FEATURES.flatMap((feature) => feature.palette ?? []);

/** "All", then the features' scope chips in their order. */
export const PALETTE_SCOPES: readonly { id: PaletteScope; label: string }[] = [
  { id: "all", label: "All" },
  ...DECLARED.flatMap((entry) => (entry.chip ? [{ id: entry.scope, label: entry.chip.label, rank: entry.chip.rank }] : []))
    .sort((a, b) => a.rank - b.rank)
    .map(({ id, label }) => ({ id, label })),
];

const ALIASES: ReadonlyMap<string, PaletteScope> = new Map(
  DECLARED.flatMap((entry) => entry.aliases.map((alias) => [alias, entry.scope] as const)),
);

const IN_TOKEN = /(?<![\w-])in:([A-Za-z_-]+)(?![\w-])/g;

/** Removes the first in: token with a known alias and locks its scope; unknown aliases stay in the text. */
export function parseSearchScope(raw: string): { query: string; scope: PaletteScope | null } {
  for (const match of raw.matchAll(IN_TOKEN)) {
    const alias = match[1]?.toLowerCase() ?? "";
    const scope = ALIASES.get(alias);
    if (!scope) continue;
    const start = match.index ?? 0;
    const rest = raw.slice(0, start) + raw.slice(start + match[0].length);
    return { query: rest.replace(/\s+/g, " ").trim(), scope };
  }
  return { query: raw, scope: null };
}

const CHIP_PAGES: Readonly<Partial<Record<PaletteScope, string>>> = { production: "overview" };

/** The chips the user is offered: flag-gated pages must show, and a restricted user needs some access. */
export function visibleScopeChips(isPageVisible: (flagPage: string) => boolean, permissions: Readonly<Record<string, string>> | null) {
  return PALETTE_SCOPES.filter(({ id }) => {
    if (id === "all") return true;
    if (id === "finance" && !isPageVisible("finance")) return false;
    if (id === "production" && !isPageVisible("set-view") && !isPageVisible("camera-reports")) return false;
    if (!permissions) return true;
    const key = CHIP_PAGES[id] ?? id;
    return (Object.hasOwn(permissions, key) ? permissions[key] : "edit") !== "none";
  });
}
