// One dashboard row for a share link of any kind: its public path and address, its title and a
// few words on what it shows, and the page where a link that is not refreshed in place is updated.
import { plural } from "@/lib/util/plural";
import { describeGearShareScope, parseGearShareScope } from "@/features/gear/model/sharing/gearShare";
import { peopleShareScopeSummary } from "@/features/people/model/peopleShare";
import { describeShotlistShareScope, parseShotlistShareScope } from "@/features/shotlist/model/shareScope";

import { UNTITLED_LINK, type ShareDashboardRow, type ShareSurface } from "./shareLinks";

const PUBLIC_PATHS: Readonly<Record<ShareSurface, string>> = {
  schedule: "/share/schedule/",
  shotlist: "/share/",
  gear: "/share/gear/",
  people: "/share/people/",
  script: "/share/script/",
  callsheet: "/share/callsheet/",
};

export const sharePathFor = (type: ShareSurface, token: string) => `${PUBLIC_PATHS[type]}${token}`;
export const shareUrlFor = (type: ShareSurface, token: string, origin: string) => `${origin}${sharePathFor(type, token)}`;

export const schedulePagePath = (projectId: string) => `/project/${projectId}/schedule`;
export const callsheetPagePath = (projectId: string, callsheetId: string) => `/project/${projectId}/callsheets/${callsheetId}`;

/** Where a link that is not refreshed in place gets its newer content; null for the others. */
export function shareUpdatePath(row: Pick<ShareDashboardRow, "type" | "callsheetId">, projectId: string): string | null {
  if (row.type === "schedule") return schedulePagePath(projectId);
  if (row.type === "callsheet" && row.callsheetId) return callsheetPagePath(projectId, row.callsheetId);
  return null;
}

/** The fields every kind's link row has. */
interface StoredLink {
  id: string;
  token: string;
  label: string | null;
  is_active: boolean;
  created_at: string;
  created_by?: string | null;
  shared_at?: string | null;
}

function baseRow(type: ShareSurface, link: StoredLink, origin: string): ShareDashboardRow {
  return {
    type,
    id: link.id,
    token: link.token,
    label: link.label,
    title: link.label?.trim() || UNTITLED_LINK,
    url: shareUrlFor(type, link.token, origin),
    scopeSummary: "",
    isActive: link.is_active,
    createdBy: link.created_by ?? null,
    createdAt: link.created_at,
    sharedAt: link.shared_at ?? null,
    revokedAt: null,
  };
}

export function scheduleShareRow(
  link: StoredLink & { day_scope: string; selected_day_ids: readonly string[] | null; detail_level: string; revoked_at: string | null },
  origin: string,
): ShareDashboardRow {
  const days = link.day_scope === "custom" ? plural(link.selected_day_ids?.length ?? 0, "day") : "All days";
  const detail = link.detail_level === "detailed" ? "Detailed" : "Compact";
  return { ...baseRow("schedule", link, origin), scopeSummary: `${days} · ${detail}`, revokedAt: link.revoked_at };
}

export function shotlistShareRow(
  link: StoredLink & { filter_config: unknown; revoked_at: string | null },
  origin: string,
): ShareDashboardRow {
  return {
    ...baseRow("shotlist", link, origin),
    scopeSummary: describeShotlistShareScope(parseShotlistShareScope(link.filter_config)),
    revokedAt: link.revoked_at,
  };
}

export function gearShareRow(
  link: StoredLink & { filter_departments?: unknown; filter_owners?: unknown },
  origin: string,
): ShareDashboardRow {
  return { ...baseRow("gear", link, origin), scopeSummary: describeGearShareScope(parseGearShareScope(link)) };
}

export function peopleShareRow(link: StoredLink & { filter_include: string | null }, origin: string): ShareDashboardRow {
  return { ...baseRow("people", link, origin), scopeSummary: peopleShareScopeSummary(link.filter_include) };
}

export function scriptShareRow(link: StoredLink & { script_title?: string | null }, origin: string): ShareDashboardRow {
  return { ...baseRow("script", link, origin), scopeSummary: link.script_title?.trim() || "Full script" };
}

/** A call-sheet link names no creator and is never refreshed: a new version is published instead. */
export function callsheetShareRow(
  link: Omit<StoredLink, "created_by" | "shared_at"> & {
    callsheet_id: string;
    pinned_version_id: string | null;
    revoked_at: string | null;
  },
  callsheetTitle: string | null,
  origin: string,
): ShareDashboardRow {
  const version = link.pinned_version_id ? "Pinned version" : "Latest version";
  return {
    ...baseRow("callsheet", link, origin),
    scopeSummary: `${callsheetTitle?.trim() || "Callsheet"} · ${version}`,
    revokedAt: link.revoked_at,
    callsheetId: link.callsheet_id,
  };
}
