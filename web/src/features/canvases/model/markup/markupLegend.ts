// The markup's legend: which pen colour means what (camera, lighting, location, notes ...), as
// stored in the document's content, with the kit colour a pen draws in and the key that picks it.
export interface LegendEntry {
  id: string;
  label: string;
  color: string;
  shortcut: string;
}

export const DEFAULT_LEGEND: readonly LegendEntry[] = [
  { id: "camera", label: "Camera", color: "#ec4899", shortcut: "1" },
  { id: "lighting", label: "Lighting", color: "#eab308", shortcut: "2" },
  { id: "location", label: "Location", color: "#22c55e", shortcut: "3" },
  { id: "notes", label: "Notes", color: "#3b82f6", shortcut: "4" },
];

export const LEGEND_PICKER_COLORS = [
  "#ec4899",
  "#f97316",
  "#f59e0b",
  "#eab308",
  "#84cc16",
  "#22c55e",
  "#10b981",
  "#14b8a6",
  "#06b6d4",
  "#3b82f6",
  "#6366f1",
  "#8b5cf6",
  "#a855f7",
  "#d946ef",
  "#ef4444",
] as const;

const NEW_ENTRY_COLORS: readonly [string, ...string[]] = [
  "#f97316",
  "#ef4444",
  "#a855f7",
  "#06b6d4",
  "#14b8a6",
  "#84cc16",
  "#f43f5e",
  "#6366f1",
  "#10b981",
  "#f59e0b",
];

/** The stored legend when it holds at least one entry with a text label and colour, else the default. */
export function readLegend(content: unknown): LegendEntry[] {
  const stored = (content as { legend?: unknown } | null)?.legend;
  const entries = Array.isArray(stored)
    ? stored.flatMap((value: unknown, index): LegendEntry[] => {
        const entry = value as Partial<Record<keyof LegendEntry, unknown>> | null;
        if (!entry || typeof entry.label !== "string" || typeof entry.color !== "string") return [];
        return [
          {
            id: typeof entry.id === "string" && entry.id ? entry.id : `entry-${index}`,
            label: entry.label,
            color: entry.color,
            shortcut: typeof entry.shortcut === "string" ? entry.shortcut : "",
          },
        ];
      })
    : [];
  return entries.length > 0 ? entries : DEFAULT_LEGEND.map((entry) => ({ ...entry }));
}

export function newLegendEntry(entries: readonly LegendEntry[], now: number, random: () => number): LegendEntry {
  const n = entries.length + 1;
  return {
    id: `entry-${now}`,
    label: `Entry ${n}`,
    color: NEW_ENTRY_COLORS[Math.floor(random() * NEW_ENTRY_COLORS.length)] ?? NEW_ENTRY_COLORS[0],
    shortcut: n <= 8 ? String(n) : "",
  };
}

/** The badge of a row: its own shortcut, else its position from 1. */
export const legendBadge = (entry: LegendEntry, index: number) => entry.shortcut || String(index + 1);

const CANVAS_COLORS = [
  ["black", "#1d1d1d"],
  ["grey", "#adb5bd"],
  ["red", "#e03131"],
  ["orange", "#f76707"],
  ["yellow", "#f59f00"],
  ["green", "#2f9e44"],
  ["blue", "#1971c2"],
  ["violet", "#7048e8"],
] as const;

export type CanvasPenColor = (typeof CANVAS_COLORS)[number][0];

function rgb(hex: string): [number, number, number] {
  const digits = /^#?([0-9a-f]{6})$/i.exec(hex.trim())?.[1];
  if (!digits) return [0, 0, 0];
  const value = parseInt(digits, 16);
  return [(value >> 16) & 255, (value >> 8) & 255, value & 255];
}

/** The kit colour closest to a legend colour (squared RGB distance, the first on ties). */
export function nearestCanvasColor(hex: string): CanvasPenColor {
  const [r, g, b] = rgb(hex);
  let best: CanvasPenColor = "black";
  let bestDistance = Infinity;
  for (const [name, value] of CANVAS_COLORS) {
    const [cr, cg, cb] = rgb(value);
    const distance = (r - cr) ** 2 + (g - cg) ** 2 + (b - cb) ** 2;
    if (distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  return best;
}

export interface LegendKey {
  key: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
}

/** The legend position (from 0) keys 1 to 8 pick, without modifiers; null for any other key. */
export function legendKeyIndex(event: LegendKey): number | null {
  if (event.metaKey || event.ctrlKey || event.altKey || !/^[1-8]$/.test(event.key)) return null;
  return Number(event.key) - 1;
}
