// The kinds of non-shooting items a day's timeline holds, and the colours events are drawn in.

export type EventColorToken = "neutral" | "teal" | "blue" | "amber" | "red" | "olive";

export interface EventKindPreset {
  kind: string;
  label: string;
  defaultMinutes: number;
  icon: string;
  color: EventColorToken;
}

export const SCHEDULE_EVENT_KINDS: readonly EventKindPreset[] = [
  { kind: "bump_in", label: "Bump In", defaultMinutes: 60, icon: "arrow-down-to-line", color: "olive" },
  { kind: "crew_call", label: "Crew Call", defaultMinutes: 0, icon: "users", color: "blue" },
  { kind: "cast_call", label: "Cast Call", defaultMinutes: 0, icon: "theater", color: "teal" },
  { kind: "lunch", label: "Lunch", defaultMinutes: 30, icon: "utensils", color: "amber" },
  { kind: "dinner", label: "Dinner", defaultMinutes: 30, icon: "utensils", color: "amber" },
  { kind: "company_move", label: "Company Move", defaultMinutes: 30, icon: "truck", color: "teal" },
  { kind: "bump_out", label: "Bump Out", defaultMinutes: 60, icon: "arrow-up-from-line", color: "olive" },
  { kind: "wrap", label: "Est. Wrap", defaultMinutes: 0, icon: "flag", color: "red" },
];

export const CUSTOM_EVENT_KIND = "custom";

/** The order in which pickers list the kinds. */
export const EVENT_KIND_PICKER_ORDER = [
  "custom",
  "bump_in",
  "crew_call",
  "cast_call",
  "lunch",
  "dinner",
  "company_move",
  "bump_out",
  "wrap",
] as const;

export function eventKindPreset(kind: string): EventKindPreset | null {
  return SCHEDULE_EVENT_KINDS.find((preset) => preset.kind === kind) ?? null;
}

export function eventKindLabel(kind: string): string {
  if (kind === CUSTOM_EVENT_KIND) return "Custom";
  return eventKindPreset(kind)?.label ?? kind;
}

const SCREEN_COLORS: Record<EventColorToken, string> = {
  neutral: "var(--text-ter)",
  teal: "var(--color-teal-9)",
  blue: "var(--color-blue-9)",
  amber: "var(--color-amber-9)",
  red: "var(--color-red-9)",
  olive: "var(--color-olive-9)",
};

const EXPORT_COLORS: Record<EventColorToken, string> = {
  neutral: "#94a3b8",
  teal: "#3c93ac",
  blue: "#3e63dd",
  amber: "#e6a750",
  red: "#e94740",
  olive: "#727556",
};

const isToken = (value: string): value is EventColorToken => Object.hasOwn(SCREEN_COLORS, value);

/** A token's CSS variable; any other colour as given; nothing for no colour. */
export function eventScreenColor(color: string | null | undefined): string | undefined {
  if (!color) return undefined;
  return isToken(color) ? SCREEN_COLORS[color] : color;
}

/** A hex colour for documents, which cannot read the page's variables. */
export function eventExportColor(color: string | null | undefined): string {
  if (!color) return EXPORT_COLORS.neutral;
  if (isToken(color)) return EXPORT_COLORS[color];
  if (/^#[0-9a-f]{6}$/i.test(color)) return color;
  const short = /^#([0-9a-f])([0-9a-f])([0-9a-f])$/i.exec(color);
  if (short) return `#${short[1]}${short[1]}${short[2]}${short[2]}${short[3]}${short[3]}`.toLowerCase();
  return EXPORT_COLORS.neutral;
}
