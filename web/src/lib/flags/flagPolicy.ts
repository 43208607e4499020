// Release policy of each remote feature flag: what an undecided flag means. "shipped" counts as
// on while the flags load, "deferred" as off, and "absent" stays off whatever the flags say.

export type FlagState = "loading" | "on" | "off";
export type FlagPolicy = "absent" | "deferred" | "shipped";

export const DIAGRAM_LAB_FLAG = "diagram-lab";
export const SHOTLIST_TABLE_REDESIGN_FLAG = "shotlist-table-redesign";

interface FlagRule {
  policy: FlagPolicy;
  // Query parameter that forces the flag (1 on, 0 off), when it has one.
  queryParam: string | null;
}

export const FLAG_RULES: Readonly<Record<string, FlagRule>> = {
  finance_page_enabled: { policy: "absent", queryParam: "finance" },
  set_view_page_enabled: { policy: "deferred", queryParam: "set_view" },
  camera_reports_page_enabled: { policy: "deferred", queryParam: "camera_reports" },
  schedule_timeline_enabled: { policy: "deferred", queryParam: "schedule_timeline" },
  schedule_list_enabled: { policy: "deferred", queryParam: null },
  schedule_calendar_enabled: { policy: "deferred", queryParam: null },
  "layout-sandbox": { policy: "deferred", queryParam: null },
  [DIAGRAM_LAB_FLAG]: { policy: "deferred", queryParam: null },
  [SHOTLIST_TABLE_REDESIGN_FLAG]: { policy: "deferred", queryParam: null },
};

// Flag-gated project pages by page key; every other page key counts as on and visible.
export const PAGE_FLAGS = {
  finance: "finance_page_enabled",
  "set-view": "set_view_page_enabled",
  "camera-reports": "camera_reports_page_enabled",
} as const;
export type FlaggedPage = keyof typeof PAGE_FLAGS;

export function flagPolicy(flag: string): FlagPolicy {
  return FLAG_RULES[flag]?.policy ?? "deferred";
}

export function isFlagOnByPolicy(flag: string, state: FlagState): boolean {
  const policy = flagPolicy(flag);
  if (policy === "absent") return false;
  if (state === "on") return true;
  if (state === "off") return false;
  return policy === "shipped";
}

export function flagOverrideKey(flag: string): string {
  return `ff:${flag}`;
}

// The local override ("ff:<flag>" = "true" / "false"), else the query parameter (1 / 0).
export function readFlagOverride(flag: string, queryParam: string | null): "on" | "off" | null {
  if (typeof window === "undefined") return null;
  let stored: string | null;
  try {
    stored = window.localStorage.getItem(flagOverrideKey(flag));
  } catch {
    stored = null;
  }
  if (stored === "true") return "on";
  if (stored === "false") return "off";
  if (queryParam === null) return null;
  const value = new URLSearchParams(window.location.search).get(queryParam);
  if (value === "1") return "on";
  if (value === "0") return "off";
  return null;
}

// The remote state after the flag's own override, for flags that have one.
export function withOverride(flag: string, remote: FlagState): FlagState {
  return readFlagOverride(flag, FLAG_RULES[flag]?.queryParam ?? null) ?? remote;
}
