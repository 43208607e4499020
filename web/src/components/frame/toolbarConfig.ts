// Which toolbar buttons a page shows and in which order: the defaults per page, the merge of a
// stored configuration over them, and where a configuration lives in the preference object.
export type ToolbarDisplayMode = "icon-label" | "icon-only";

export interface ToolbarConfig {
  displayMode: ToolbarDisplayMode;
  leftButtons: Record<string, boolean>;
  rightButtons: Record<string, boolean>;
  leftOrder: string[];
  rightOrder: string[];
}

/** A configuration as stored: everything but the display mode, each member optional. */
export type StoredToolbarConfig = Partial<Omit<ToolbarConfig, "displayMode">>;

function defaults(left: string[], right: string[]): ToolbarConfig {
  const shown = (ids: string[]) => Object.fromEntries(ids.map((id) => [id, true]));
  return { displayMode: "icon-label", leftButtons: shown(left), rightButtons: shown(right), leftOrder: left, rightOrder: right };
}

const SHOTLIST_DEFAULTS = defaults(["columns", "display", "smartShot"], ["script", "addScene"]);

export const DEFAULT_TOOLBAR_CONFIGS: Readonly<Record<string, ToolbarConfig>> = {
  shotlist: SHOTLIST_DEFAULTS,
  gear: defaults(["department", "rows", "table", "sort", "display", "filter", "columns"], ["insights", "share", "export", "addItem"]),
  callsheets: defaults(["header", "locations", "schedule", "crew", "talent", "deptNotes"], []),
  people: defaults(["archived", "filter", "columns"], ["insights", "contacts", "export", "add"]),
  documents: defaults(["sort", "viewCards", "viewTable"], ["create", "upload", "folder", "export"]),
  script: defaults(["leftDrawer", "rawMode", "ai", "scriptSettings", "lock"], ["search", "share", "export", "rightDrawer"]),
};

export function defaultToolbarConfig(pageKey: string): ToolbarConfig {
  return DEFAULT_TOOLBAR_CONFIGS[pageKey] ?? SHOTLIST_DEFAULTS;
}

export function displayModeOf(toolbarStyle: unknown): ToolbarDisplayMode {
  return toolbarStyle === "icon-only" ? "icon-only" : "icon-label";
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

// Keeps the stored order's known ids and slots every missing default id in just before the first
// present id that follows it in the default order, or at the end.
function mergeOrder(stored: unknown, defaultOrder: readonly string[]): string[] {
  const known = new Set(defaultOrder);
  const order = Array.isArray(stored) ? [...new Set(stored.filter((id): id is string => typeof id === "string" && known.has(id)))] : [];
  defaultOrder.forEach((id, index) => {
    if (order.includes(id)) return;
    const next = defaultOrder.slice(index + 1).find((later) => order.includes(later));
    if (next === undefined) order.push(id);
    else order.splice(order.indexOf(next), 0, id);
  });
  return order;
}

function mergeVisibility(stored: unknown, defaultMap: Record<string, boolean>): Record<string, boolean> {
  const result = { ...defaultMap };
  if (!isRecord(stored)) return result;
  for (const id of Object.keys(defaultMap)) if (typeof stored[id] === "boolean") result[id] = stored[id] as boolean;
  return result;
}

export function mergeToolbarConfig(stored: unknown, defaultsOf: ToolbarConfig, displayMode: ToolbarDisplayMode): ToolbarConfig {
  const entry = isRecord(stored) ? stored : {};
  return {
    displayMode,
    leftButtons: mergeVisibility(entry.leftButtons, defaultsOf.leftButtons),
    rightButtons: mergeVisibility(entry.rightButtons, defaultsOf.rightButtons),
    leftOrder: mergeOrder(entry.leftOrder, defaultsOf.leftOrder),
    rightOrder: mergeOrder(entry.rightOrder, defaultsOf.rightOrder),
  };
}

export function withoutDisplayMode({ displayMode: _mode, ...rest }: ToolbarConfig): StoredToolbarConfig {
  return rest;
}

// An older form kept the shot list's configuration directly under the project id.
function isLegacyProjectEntry(entry: unknown): entry is Record<string, unknown> {
  return isRecord(entry) && ("displayMode" in entry || "leftButtons" in entry);
}

const LEGACY_MEMBERS = ["displayMode", "leftButtons", "rightButtons", "leftOrder", "rightOrder"] as const;

/**
 * The stored configuration of a page: the project's entry (for the shot list also the older direct
 * form), else the preset's, else the object's global one.
 */
export function storedToolbarFor(object: unknown, projectId: string | null, pageKey: string, presetEntry: unknown): unknown {
  if (!isRecord(object)) return presetEntry;
  const projectEntry = projectId && isRecord(object.byProject) ? object.byProject[projectId] : undefined;
  if (isLegacyProjectEntry(projectEntry)) {
    if (pageKey === "shotlist") return projectEntry;
  } else if (isRecord(projectEntry) && projectEntry[pageKey] !== undefined) {
    return projectEntry[pageKey];
  }
  return presetEntry ?? object.global;
}

/**
 * The merge patch that saves a page's configuration into the preference object as it stands now:
 * under the project (an older direct entry turned into the page-keyed form) with a global entry
 * kept or started from the shot-list defaults, or, without a project, as the global entry.
 */
export function toolbarSavePatch(
  current: unknown,
  projectId: string | null,
  pageKey: string,
  config: StoredToolbarConfig,
): Record<string, unknown> {
  const object = isRecord(current) ? current : {};
  if (!projectId) return { global: config };
  const projectEntry = isRecord(object.byProject) ? object.byProject[projectId] : undefined;
  let projectPatch: Record<string, unknown>;
  if (isLegacyProjectEntry(projectEntry)) {
    const legacy = Object.fromEntries(Object.entries(projectEntry).filter(([key]) => key !== "displayMode"));
    projectPatch = Object.fromEntries(LEGACY_MEMBERS.map((key) => [key, null]));
    projectPatch.shotlist = pageKey === "shotlist" ? { ...legacy, ...config } : legacy;
    if (pageKey !== "shotlist") projectPatch[pageKey] = config;
  } else {
    const existing = isRecord(projectEntry) && isRecord(projectEntry[pageKey]) ? projectEntry[pageKey] : {};
    projectPatch = { [pageKey]: { ...existing, ...config } };
  }
  const patch: Record<string, unknown> = { byProject: { [projectId]: projectPatch } };
  if (object.global === undefined) patch.global = withoutDisplayMode(SHOTLIST_DEFAULTS);
  return patch;
}
