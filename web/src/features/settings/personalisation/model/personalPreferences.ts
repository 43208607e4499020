// The keys the Personalisation tab keeps in the user's general preference object, the default view
// choices of each project page, and how stored values read back.
import { normalizeTimeFormat, type TimeFormat } from "@/lib/time/timeFormat";

export type ToolbarStyle = "icon-text" | "icon-only";

export interface PersonalPreferencePatch {
  defaultViews?: Record<string, string>;
  toolbarStyle?: ToolbarStyle;
  timeFormat?: TimeFormat;
}

export interface ViewChoice {
  value: string;
  label: string;
}

export interface DefaultViewPage {
  key: string;
  label: string;
  fallback: string;
  choices: readonly ViewChoice[];
  /** Shown only while the schedule's timeline view is offered. */
  needsScheduleTimeline?: boolean;
}

const TABLE_ROWS_CARDS: readonly ViewChoice[] = [
  { value: "table", label: "Table" },
  { value: "rows", label: "Rows" },
  { value: "cards", label: "Cards" },
];
const TABLE_CARDS_LIST: readonly ViewChoice[] = [
  { value: "table", label: "Table" },
  { value: "cards", label: "Cards" },
  { value: "list", label: "List" },
];

export const DEFAULT_VIEW_PAGES: readonly DefaultViewPage[] = [
  { key: "shotlist", label: "Shot List", fallback: "table", choices: TABLE_ROWS_CARDS },
  { key: "diagrams", label: "Documents", fallback: "cards", choices: TABLE_ROWS_CARDS },
  { key: "people", label: "Cast and Crew", fallback: "table", choices: TABLE_CARDS_LIST },
  { key: "gear", label: "Gear", fallback: "table", choices: TABLE_CARDS_LIST },
  {
    key: "callsheets",
    label: "Callsheets",
    fallback: "cards",
    choices: [
      { value: "cards", label: "Cards" },
      { value: "table", label: "Table" },
      { value: "kanban", label: "Kanban" },
    ],
  },
  {
    key: "schedule",
    label: "Schedule",
    fallback: "board",
    choices: [
      { value: "board", label: "Stripboard" },
      { value: "timeline", label: "Gantt" },
    ],
    needsScheduleTimeline: true,
  },
];

export function shownDefaultViewPages(scheduleTimeline: boolean): DefaultViewPage[] {
  return DEFAULT_VIEW_PAGES.filter((page) => !page.needsScheduleTimeline || scheduleTimeline);
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export interface PersonalPreferences {
  defaultViews: Record<string, string>;
  toolbarStyle: ToolbarStyle;
  timeFormat: TimeFormat;
}

/** The tab's keys as stored, each falling back to its default when missing or malformed. */
export function readPersonalPreferences(object: unknown): PersonalPreferences {
  const stored = isRecord(object) ? object : {};
  const views = isRecord(stored.defaultViews) ? stored.defaultViews : {};
  return {
    defaultViews: Object.fromEntries(Object.entries(views).filter((entry): entry is [string, string] => typeof entry[1] === "string")),
    toolbarStyle: stored.toolbarStyle === "icon-only" ? "icon-only" : "icon-text",
    timeFormat: normalizeTimeFormat(stored.timeFormat),
  };
}

/** The view a page opens in by default: the stored choice, else the page's fallback. */
export function defaultViewFor(page: DefaultViewPage, defaultViews: Record<string, string>): string {
  return defaultViews[page.key] ?? page.fallback;
}

/** Whether the project preset names any default view, which then wins over these. */
export function presetHasDefaultViews(preset: { defaultViews?: unknown } | null): boolean {
  return isRecord(preset?.defaultViews) && Object.keys(preset.defaultViews).length > 0;
}
