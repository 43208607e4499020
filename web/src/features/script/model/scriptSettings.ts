// The script page's display settings and view state as stored in the browser, and the zoom steps.
// Stored values are merged over the defaults field by field, so an older or damaged entry still
// gives a complete, valid object.
export type ScriptPageSize = "letter" | "a4";
export const SCRIPT_LANGUAGES = ["en-US", "en-GB", "fr", "de", "es", "it", "pt"] as const;
export type ScriptLanguage = (typeof SCRIPT_LANGUAGES)[number];

export interface ScriptSettings {
  wordCount: boolean;
  spellcheck: boolean;
  autoCapitalize: boolean;
  language: ScriptLanguage;
  pageBreaks: boolean;
  sceneNumbers: boolean;
  pageSize: ScriptPageSize;
  includeContd: boolean;
  includeContinuedScenes: boolean;
  zoom: number;
}

export const DEFAULT_SCRIPT_SETTINGS: Readonly<ScriptSettings> = {
  wordCount: true,
  spellcheck: true,
  autoCapitalize: true,
  language: "en-US",
  pageBreaks: true,
  sceneNumbers: true,
  pageSize: "letter",
  includeContd: true,
  includeContinuedScenes: false,
  zoom: 1,
};

export interface ScriptViewState {
  leftOpen: boolean;
  rightOpen: boolean;
  rawMode: boolean;
}

export const MIN_ZOOM = 0.5;
export const MAX_ZOOM = 2;
export const ZOOM_STEPS: readonly number[] = [0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2];

export const settingsStorageKey = (scope: string) => `reelmark-script-settings-${scope}`;
export const viewStorageKey = (scope: string) => `reelmark-script-view-${scope}`;

/** The project id; else "doc-" and the script id; else "unscoped". */
export function scriptScopeKey(projectId: string | null | undefined, scriptId: string | null | undefined): string {
  if (projectId) return projectId;
  if (scriptId) return `doc-${scriptId}`;
  return "unscoped";
}

export function clampZoom(value: unknown): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return 1;
  return Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, value));
}

export function zoomIn(current: number): number {
  return ZOOM_STEPS.find((step) => step > current + 1e-9) ?? MAX_ZOOM;
}

export function zoomOut(current: number): number {
  const below = ZOOM_STEPS.filter((step) => step < current - 1e-9);
  return below.length ? (below[below.length - 1] as number) : MIN_ZOOM;
}

const isRecord = (value: unknown): value is Record<string, unknown> => typeof value === "object" && value !== null && !Array.isArray(value);

export function mergeScriptSettings(stored: unknown): ScriptSettings {
  const settings: ScriptSettings = { ...DEFAULT_SCRIPT_SETTINGS };
  if (!isRecord(stored)) return settings;
  for (const key of [
    "wordCount",
    "spellcheck",
    "autoCapitalize",
    "pageBreaks",
    "sceneNumbers",
    "includeContd",
    "includeContinuedScenes",
  ] as const) {
    if (typeof stored[key] === "boolean") settings[key] = stored[key] as boolean;
  }
  if (SCRIPT_LANGUAGES.includes(stored.language as ScriptLanguage)) settings.language = stored.language as ScriptLanguage;
  if (stored.pageSize === "letter" || stored.pageSize === "a4") settings.pageSize = stored.pageSize;
  if ("zoom" in stored) settings.zoom = clampZoom(stored.zoom);
  return settings;
}

export function mergeViewState(stored: unknown, phone: boolean): ScriptViewState {
  const view: ScriptViewState = { leftOpen: !phone, rightOpen: false, rawMode: false };
  if (!isRecord(stored)) return view;
  for (const key of ["leftOpen", "rightOpen", "rawMode"] as const) if (typeof stored[key] === "boolean") view[key] = stored[key] as boolean;
  return view;
}
