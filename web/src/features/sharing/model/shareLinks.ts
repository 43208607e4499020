// The public links of a project's surfaces as the share dashboard lists them: one row per link,
// grouped by surface, with counts, a status filter, a selection and the texts of its actions.
import type { DetailLevel } from "@/features/schedule/model/scheduleExport";
import { plural } from "@/lib/util/plural";
import { shortMonthDay } from "./dashboardTime";

// The surfaces whose public links the dashboard lists, in its order.
export const SHARE_SURFACES = ["schedule", "shotlist", "gear", "people", "script", "callsheet"] as const;
export type ShareSurface = (typeof SHARE_SURFACES)[number];

export interface ShareSurfaceInfo {
  label: string;
  /** The icon set's name. */
  icon: string;
  description: string;
  hint: string;
  /** A frozen copy that "Update to latest" rebuilds in place; such links are also made here. */
  refreshable: boolean;
  /** Where a link that is not refreshed in place gets its newer content. */
  updateHint: string | null;
}

export const SHARE_SURFACE_INFO: Readonly<Record<ShareSurface, ShareSurfaceInfo>> = {
  schedule: {
    label: "Schedule",
    icon: "calendar-days",
    description: "A read-only shooting schedule, day by day, frozen as it is right now.",
    hint: "All days, frozen from the current schedule",
    refreshable: false,
    updateHint: "Update from the Schedule page",
  },
  shotlist: {
    label: "Shot list",
    icon: "clapperboard",
    description: "The active shot list with its scenes and shots, frozen at create.",
    hint: "The active shot list, frozen at create",
    refreshable: true,
    updateHint: null,
  },
  gear: {
    label: "Gear list",
    icon: "wrench",
    description: "The full gear list for vendors, rental houses, or the camera team.",
    hint: "The full gear list",
    refreshable: true,
    updateHint: null,
  },
  people: {
    label: "Cast and crew",
    icon: "users",
    description: "A read-only cast and crew contact sheet.",
    hint: "The cast and crew contact sheet",
    refreshable: true,
    updateHint: null,
  },
  script: {
    label: "Script",
    icon: "file-text",
    description: "A read-only copy of the current script.",
    hint: "The current script, frozen at create",
    refreshable: true,
    updateHint: null,
  },
  callsheet: {
    label: "Callsheet",
    icon: "phone",
    description: "One callsheet, following its published version.",
    hint: "Follows the chosen callsheet's published version",
    refreshable: false,
    updateHint: "Publish a new version in the callsheet",
  },
};

/** What a creation form hands over: the label, for a call-sheet link the call sheet, and for a
 * schedule link the schedule frozen at the chosen detail level. */
export interface ShareLinkDraft {
  label: string | null;
  callsheetId?: string;
  schedule?: { detailLevel: DetailLevel; snapshot: unknown };
}

export const UNTITLED_LINK = "Untitled link";

export interface ShareDashboardRow {
  type: ShareSurface;
  id: string;
  token: string;
  /** The stored label; the title falls back to "Untitled link". */
  label: string | null;
  title: string;
  url: string;
  scopeSummary: string;
  isActive: boolean;
  /** The creator's user id. */
  createdBy: string | null;
  createdAt: string | null;
  sharedAt: string | null;
  revokedAt: string | null;
  /** The call sheet a call-sheet link belongs to. */
  callsheetId?: string;
}

export type ShareStatusFilter = "all" | "active" | "revoked";

export interface ShareCounts {
  active: number;
  revoked: number;
  total: number;
}

export const rowKey = (row: Pick<ShareDashboardRow, "type" | "id">) => `${row.type}:${row.id}`;

export function countShareRows(rows: readonly ShareDashboardRow[]): ShareCounts {
  const active = rows.filter((row) => row.isActive).length;
  return { active, revoked: rows.length - active, total: rows.length };
}

export function filterShareRows(rows: readonly ShareDashboardRow[], filter: ShareStatusFilter): ShareDashboardRow[] {
  if (filter === "all") return [...rows];
  return rows.filter((row) => row.isActive === (filter === "active"));
}

/** The page header's count: "<n> active link<s>", and the revoked ones when there are any. */
export function activeLinksLine(counts: ShareCounts): string {
  const active = plural(counts.active, "active link");
  return counts.revoked > 0 ? `${active} · ${counts.revoked} revoked` : active;
}

/** A section header's count. */
export function sectionCountsLine(counts: ShareCounts): string {
  return counts.revoked > 0 ? `${counts.active} active · ${counts.revoked} revoked` : `${counts.active} active`;
}

const dated = (word: string, value: string | null, locale?: string) => {
  const date = shortMonthDay(value, locale);
  return date ? `${word} ${date}` : word;
};

// A new link freezes its copy as it is made; only a later freeze is an update.
const REFRESH_AFTER_MS = 60_000;

function wasRefreshed(row: ShareDashboardRow): boolean {
  if (!row.sharedAt || !row.createdAt) return false;
  return Date.parse(row.sharedAt) - Date.parse(row.createdAt) > REFRESH_AFTER_MS;
}

/** "Created <date> by <creator> · Updated <date> · Revoked <date>", the parts that apply. */
export function shareRowHistory(row: ShareDashboardRow, creatorName: (id: string) => string | null, locale?: string): string {
  const name = row.createdBy ? creatorName(row.createdBy) : null;
  const created = dated("Created", row.createdAt, locale) + (name ? ` by ${name}` : "");
  const parts = [created];
  if (wasRefreshed(row)) parts.push(dated("Updated", row.sharedAt, locale));
  if (!row.isActive) parts.push(dated("Revoked", row.revokedAt, locale));
  return parts.join(" · ");
}

/** The URL without its scheme, as the table shows it. */
export const shownUrl = (url: string) => url.replace(/^[a-z][a-z0-9+.-]*:\/\//i, "");

/** Selects every given row, or clears them all when all are already selected. */
export function toggleAll(selected: ReadonlySet<string>, keys: readonly string[]): Set<string> {
  const next = new Set(selected);
  const allSelected = keys.length > 0 && keys.every((key) => next.has(key));
  for (const key of keys) {
    if (allSelected) next.delete(key);
    else next.add(key);
  }
  return next;
}

/** The selected rows that "Update" refreshes (active, of a refreshable surface) and the rest. */
export function splitUpdatableShares(rows: readonly ShareDashboardRow[]) {
  const updatable = rows.filter((row) => row.isActive && SHARE_SURFACE_INFO[row.type].refreshable);
  return { updatable, skipped: rows.length - updatable.length };
}

export function bulkUpdateTitle(updatable: number): string {
  return updatable === 0
    ? "Nothing to update here. Schedule and callsheet links update from their own pages"
    : `Update ${plural(updatable, "link")} to latest`;
}

export function bulkUpdatedText(updated: number, skipped: number): string {
  const text = `Updated ${plural(updated, "link")}`;
  return skipped > 0 ? `${text}, skipped ${skipped} (schedule/callsheet update from their pages)` : text;
}

export const revokeDialogTitle = (count: number) => `Revoke ${plural(count, "link")}?`;

export const revokeDialogText = (count: number) =>
  `Access is lost immediately for anyone holding ${count > 1 ? "these links" : "this link"}. This can't be undone, but you can recreate a link later.`;

export const revokeButtonText = (count: number) => (count > 1 ? `Revoke ${count} links` : "Revoke link");
