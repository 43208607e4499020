// The project's activity timeline: activity-log rows, share-link events and PDF exports turned
// into one kind of item, their wording, and the filters over them.

export type ActivitySource = "activity" | "share" | "pdf";

export interface ActivityItem {
  key: string;
  source: ActivitySource;
  createdAt: string;
  actorId: string | null;
  action: string;
  surface: string;
  targetType: string | null;
  targetId: string | null;
  targetLabel: string | null;
  metadata: unknown;
}

export interface ActivityLogRow {
  id: string;
  actor_id: string | null;
  surface: string;
  action: string;
  target_type: string | null;
  target_id: string | null;
  target_label: string | null;
  metadata: unknown;
  created_at: string;
}

export interface ShareEventRow {
  id: string;
  user_id: string | null;
  target_type: string;
  target_id: string;
  action: string;
  detail: string | null;
  created_at: string;
}

export interface PdfExportActivityRow {
  id: string;
  created_by: string | null;
  page_type: string;
  page_size: string | null;
  orientation: string | null;
  is_test: boolean;
  exported_by_name: string | null;
  document_title: string | null;
  created_at: string;
}

export const SYSTEM_ACTOR = "System";

export const ACTIVITY_ACTION_PHRASES: Readonly<Record<string, string>> = {
  shoot_day_added: "added a shoot day",
  shoot_day_removed: "removed a shoot day",
  shoot_day_updated: "updated a shoot day",
  shoot_datetime_changed: "changed a shoot date or time",
  shot_added: "added a shot",
  shot_updated: "updated a shot",
  shot_deleted: "deleted a shot",
  shot_scheduled: "put a shot on a shoot day",
  scene_added: "added a scene",
  scene_updated: "updated a scene",
  scene_deleted: "deleted a scene",
  scene_scheduled: "put a scene on a shoot day",
  cast_added: "added a cast member",
  cast_updated: "updated a cast member",
  cast_removed: "removed a cast member",
  crew_added: "added a crew member",
  crew_updated: "updated a crew member",
  crew_removed: "removed a crew member",
  callsheet_created: "created a call sheet",
  callsheet_updated: "updated a call sheet",
  callsheet_deleted: "deleted a call sheet",
  document_deleted: "deleted a document",
  collaborator_removed: "removed a collaborator",
  role_changed: "changed a collaborator's access",
  collaborator_left: "left the project",
  invite_link_revoked: "revoked an invite link",
  task_added: "added a task",
  task_updated: "updated a task",
  gear_added: "added gear",
  gear_updated: "updated gear",
  project_updated: "updated the production settings",
  share_created: "created a share link",
  share_updated: "updated a share link",
  share_revoked: "revoked a share link",
  share_regenerated: "regenerated a share link",
  pdf_exported: "exported a PDF",
};

export const ACTIVITY_SURFACE_LABELS: Readonly<Record<string, string>> = {
  overview: "Overview",
  docs: "Documents",
  script: "Script",
  shotlist: "Shot list",
  gear: "Gear",
  people: "People",
  callsheet: "Call sheets",
  schedule: "Schedule",
  finance: "Finance",
  "set-view": "Set view",
  "camera-reports": "Camera reports",
  settings: "Settings",
  shares: "Shares",
  collaborators: "Collaborators",
  pdf: "PDF exports",
  mcp: "Connected app",
};

export function actionPhrase(action: string): string {
  return ACTIVITY_ACTION_PHRASES[action] ?? action.replace(/_/g, " ");
}

export function isDestructiveAction(action: string): boolean {
  return /_(deleted|removed|revoked)$/.test(action);
}

export function surfaceLabel(surface: string): string {
  return ACTIVITY_SURFACE_LABELS[surface] ?? surface;
}

export function fromActivityLog(row: ActivityLogRow): ActivityItem {
  return {
    key: `activity:${row.id}`,
    source: "activity",
    createdAt: row.created_at,
    actorId: row.actor_id,
    action: row.action,
    surface: row.surface,
    targetType: row.target_type,
    targetId: row.target_id,
    targetLabel: row.target_label,
    metadata: row.metadata,
  };
}

// Share events keep their detail as text; a JSON object's label names the link.
function parseDetail(detail: string | null): unknown {
  if (detail === null) return null;
  try {
    return JSON.parse(detail) as unknown;
  } catch {
    return detail;
  }
}

export function fromShareEvent(row: ShareEventRow): ActivityItem | null {
  if (row.target_type === "pdf") return null;
  const detail = parseDetail(row.detail);
  const label = typeof detail === "object" && detail !== null ? (detail as { label?: unknown }).label : undefined;
  return {
    key: `share:${row.id}`,
    source: "share",
    createdAt: row.created_at,
    actorId: row.user_id,
    action: `share_${row.action}`,
    surface: row.target_type,
    targetType: "share_link",
    targetId: row.target_id,
    targetLabel: typeof label === "string" && label.trim() !== "" ? label : null,
    metadata: detail,
  };
}

export function fromPdfExport(row: PdfExportActivityRow): ActivityItem {
  return {
    key: `pdf:${row.id}`,
    source: "pdf",
    createdAt: row.created_at,
    actorId: row.created_by,
    action: "pdf_exported",
    surface: "pdf",
    targetType: row.page_type,
    targetId: null,
    targetLabel: row.document_title,
    metadata: {
      page_type: row.page_type,
      page_size: row.page_size,
      orientation: row.orientation,
      is_test: row.is_test,
      exported_by_name: row.exported_by_name,
    },
  };
}

/**
 * The loaded activity rows, with the share events and exports no older than the oldest loaded
 * row while older pages remain (all of them once every page is in), newest first.
 */
export function mergeActivity(
  activity: readonly ActivityLogRow[],
  events: readonly ShareEventRow[],
  exports: readonly PdfExportActivityRow[],
  olderBound: string | null,
): ActivityItem[] {
  const bound = olderBound === null ? null : Date.parse(olderBound);
  const inRange = (iso: string) => bound === null || Date.parse(iso) >= bound;
  const items: ActivityItem[] = activity.map(fromActivityLog);
  for (const event of events) {
    const item = fromShareEvent(event);
    if (item && inRange(item.createdAt)) items.push(item);
  }
  for (const row of exports) if (inRange(row.created_at)) items.push(fromPdfExport(row));
  return items.sort((a, b) => Date.parse(b.createdAt) - Date.parse(a.createdAt) || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
}

export interface ActorNames {
  /** Creator names the share dashboard already knows. */
  creatorName: (id: string) => string | null;
  profileName: (id: string) => string | null;
}

/** Every actor's shown name: "System" without an actor, else the first name any source knows. */
export function actorNameResolver(items: readonly ActivityItem[], names: ActorNames): (actorId: string | null) => string {
  const selfLabels = new Map<string, string>();
  for (const item of items) {
    if (item.actorId && item.targetId === item.actorId && item.targetLabel && !selfLabels.has(item.actorId)) {
      selfLabels.set(item.actorId, item.targetLabel);
    }
  }
  return (actorId) => {
    if (!actorId) return SYSTEM_ACTOR;
    return names.creatorName(actorId) ?? names.profileName(actorId) ?? selfLabels.get(actorId) ?? "Unknown";
  };
}

export const SYSTEM_FILTER = "__system__";

export interface ActivityFilters {
  search: string;
  /** An actor id, SYSTEM_FILTER, or "" for everyone. */
  user: string;
  /** A surface, or "" for every page. */
  surface: string;
  from: string;
  to: string;
}

export const NO_ACTIVITY_FILTERS: ActivityFilters = { search: "", user: "", surface: "", from: "", to: "" };

export function hasActivityFilters(filters: ActivityFilters): boolean {
  return Object.values(filters).some((value) => value.trim() !== "");
}

export function filterActivity(
  items: readonly ActivityItem[],
  filters: ActivityFilters,
  nameOf: (actorId: string | null) => string,
): ActivityItem[] {
  const needle = filters.search.trim().toLowerCase();
  return items.filter((item) => {
    if (filters.user === SYSTEM_FILTER ? item.actorId !== null : filters.user !== "" && item.actorId !== filters.user) return false;
    if (filters.surface !== "" && item.surface !== filters.surface) return false;
    const day = item.createdAt.slice(0, 10);
    if (filters.from !== "" && day < filters.from) return false;
    if (filters.to !== "" && day > filters.to) return false;
    if (needle === "") return true;
    const name = item.actorId === null ? SYSTEM_ACTOR : nameOf(item.actorId) || "unknown";
    const haystack = [
      name,
      actionPhrase(item.action),
      item.action,
      surfaceLabel(item.surface),
      item.surface,
      item.targetLabel ?? "",
      item.targetType ?? "",
    ]
      .join(" ")
      .toLowerCase();
    return haystack.includes(needle);
  });
}
