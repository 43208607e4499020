// The export options a user's exports remember, per export kind, with the page size remembered
// per project and overall. Stored under `pdfExportPrefs` of the user's preference object.
export type ExportOptions = Record<string, unknown>;

export interface PdfExportPrefs {
  [kind: string]: unknown;
  lastPageSize?: string;
  pageSizeByProject?: Record<string, string>;
}

export const EXPORT_PREFS_KEY = "pdfExportPrefs";

interface KindRule {
  keys: readonly string[];
  /** Text values of a key that are never remembered. */
  forgotten?: Readonly<Record<string, readonly string[]>>;
  /** Text values of a key remembered as another. */
  rewritten?: Readonly<Record<string, Readonly<Record<string, string>>>>;
}

export const PDF_EXPORT_PREF_KEYS: Readonly<Record<string, KindRule>> = {
  schedule: { keys: ["orientation", "detailLevel"] },
  shotlist: {
    keys: ["orientation", "filterMode", "timeOfDay", "layout"],
    forgotten: { filterMode: ["custom"] },
    // Shot cards are a one-off choice: the next export opens on the list again.
    rewritten: { layout: { cards: "table", storyboard: "table" } },
  },
  gear: {
    keys: ["orientation", "groupBy", "departmentScope", "ownerScope"],
    forgotten: { departmentScope: ["custom"], ownerScope: ["custom"] },
  },
  people: { keys: ["orientation", "include", "includeAvailability", "dayColumns"] },
  script: {
    keys: [
      "format",
      "includeTitlePage",
      "includeSceneNumbers",
      "includeNotes",
      "includeContd",
      "includeContinuedScenes",
      "font",
      "watermark",
    ],
  },
  callsheet: { keys: ["orientation"] },
  combine: { keys: ["orientation"] },
};

function ruleOf(kind: string): KindRule | undefined {
  return Object.hasOwn(PDF_EXPORT_PREF_KEYS, kind) ? PDF_EXPORT_PREF_KEYS[kind] : undefined;
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function nonEmptyText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/** The options of a kind worth remembering; empty for an unknown kind or no options. */
export function pickExportPrefs(kind: string, options: ExportOptions | null | undefined): ExportOptions {
  const rule = ruleOf(kind);
  if (!rule || !options) return {};
  const picked: ExportOptions = {};
  for (const key of rule.keys) {
    if (!Object.hasOwn(options, key) || options[key] === undefined) continue;
    const value = options[key];
    if (typeof value === "string") {
      if (rule.forgotten?.[key]?.includes(value)) continue;
      picked[key] = rule.rewritten?.[key]?.[value] ?? value;
    } else {
      picked[key] = value;
    }
  }
  return picked;
}

/** The stored preference object's export memory; an empty object when it holds none. */
export function readExportPrefs(preferences: unknown): PdfExportPrefs {
  const stored = isObject(preferences) ? preferences[EXPORT_PREFS_KEY] : undefined;
  return isObject(stored) ? (stored as PdfExportPrefs) : {};
}

function pageSizeOfProject(prefs: PdfExportPrefs, projectId: string | null | undefined): string | undefined {
  if (!projectId || !isObject(prefs.pageSizeByProject)) return undefined;
  return nonEmptyText(prefs.pageSizeByProject[projectId]);
}

/** The project's last page size, else the last one anywhere, else the default's, else letter. */
export function resolveExportPageSize(prefs: PdfExportPrefs, projectId: string | null | undefined, fallback: unknown): string {
  return pageSizeOfProject(prefs, projectId) ?? nonEmptyText(prefs.lastPageSize) ?? nonEmptyText(fallback) ?? "letter";
}

/** The defaults overlaid with the kind's remembered options and the remembered page size. */
export function resolveExportDefaults(
  prefs: PdfExportPrefs,
  kind: string,
  defaults: ExportOptions,
  projectId: string | null | undefined,
): ExportOptions {
  const stored = ruleOf(kind) ? prefs[kind] : undefined;
  const remembered = isObject(stored) ? pickExportPrefs(kind, stored) : {};
  return {
    ...defaults,
    ...remembered,
    orientation: nonEmptyText(remembered.orientation) ?? nonEmptyText(defaults.orientation) ?? "portrait",
    pageSize: resolveExportPageSize(prefs, projectId, defaults.pageSize),
  };
}

/** The export memory after remembering options of a kind, as persist writes it. */
export function rememberExport(
  prefs: PdfExportPrefs,
  kind: string,
  options: ExportOptions,
  projectId: string | null | undefined,
): PdfExportPrefs {
  const next: PdfExportPrefs = { ...prefs, [kind]: pickExportPrefs(kind, options) };
  const pageSize = options.pageSize;
  if (typeof pageSize === "string") {
    next.lastPageSize = pageSize;
    if (projectId)
      next.pageSizeByProject = { ...(isObject(prefs.pageSizeByProject) ? prefs.pageSizeByProject : {}), [projectId]: pageSize };
  }
  return next;
}

/**
 * The merge patch of the preference object that remembers options of a kind: the kind's entry is
 * replaced (keys it no longer holds are removed), the page sizes set, every other key kept.
 */
export function rememberExportPatch(kind: string, options: ExportOptions, projectId: string | null | undefined): Record<string, unknown> {
  const picked = pickExportPrefs(kind, options);
  const entry: Record<string, unknown> = Object.fromEntries((ruleOf(kind)?.keys ?? []).map((key) => [key, null]));
  Object.assign(entry, picked);
  const patch: Record<string, unknown> = { [kind]: entry };
  const pageSize = options.pageSize;
  if (typeof pageSize === "string") {
    patch.lastPageSize = pageSize;
    if (projectId) patch.pageSizeByProject = { [projectId]: pageSize };
  }
  return { [EXPORT_PREFS_KEY]: patch };
}
