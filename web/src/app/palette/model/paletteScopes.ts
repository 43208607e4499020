// The palette's scope chips and the in: tokens that lock a scope from the input.
import type { PaletteScope } from "./searchResultTypes";

export const PALETTE_SCOPES: readonly { id: PaletteScope; label: string }[] = [
  { id: "all", label: "All" },
  { id: "shotlist", label: "Shot list" },
  { id: "script", label: "Script" },
  { id: "gear", label: "Gear" },
  { id: "people", label: "People" },
  { id: "callsheet", label: "Callsheets" },
  { id: "production", label: "Production" },
  { id: "finance", label: "Finance" },
];

const ALIASES: Readonly<Record<string, PaletteScope>> = {
  shot: "shotlist",
  shots: "shotlist",
  shotlist: "shotlist",
  scene: "shotlist",
  scenes: "shotlist",
  script: "script",
  scripts: "script",
  gear: "gear",
  equipment: "gear",
  people: "people",
  cast: "people",
  crew: "people",
  contact: "people",
  contacts: "people",
  callsheet: "callsheet",
  callsheets: "callsheet",
  finance: "finance",
  budget: "finance",
  docs: "docs",
  documents: "docs",
  document: "docs",
  overview: "overview",
  production: "production",
  set: "production",
  "camera-report": "production",
  "camera-reports": "production",
  "shoot-day": "production",
  "shoot-days": "production",
};

const IN_TOKEN = /(?<![\w-])in:([A-Za-z_-]+)(?![\w-])/g;

/** Removes the first in: token with a known alias and locks its scope; unknown aliases stay in the text. */
export function parseSearchScope(raw: string): { query: string; scope: PaletteScope | null } {
  for (const match of raw.matchAll(IN_TOKEN)) {
    const alias = match[1]?.toLowerCase() ?? "";
    const scope = Object.hasOwn(ALIASES, alias) ? ALIASES[alias] : undefined;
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
