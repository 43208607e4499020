// The quick-entry keypad's presets: short words a camera assistant taps into a take's notes, kept
// per user in this browser, grouped by category and ordered by position.

export const PRESET_CATEGORIES = [
  { id: "movement", label: "Movement" },
  { id: "framing", label: "Framing" },
  { id: "style", label: "Style" },
  { id: "technical", label: "Technical" },
] as const;
export type PresetCategory = (typeof PRESET_CATEGORIES)[number]["id"];

export interface QuickEntryPreset {
  id: string;
  label: string;
  category: PresetCategory;
  position: number;
}

const DEFAULT_LABELS: Record<PresetCategory, readonly string[]> = {
  movement: ["Pan", "Tilt", "Track", "Boom", "Dolly", "Handheld", "Steadicam", "Static"],
  framing: ["WS", "Wide", "Med", "MS", "MCU", "CU", "ECU", "OTS", "2-Shot"],
  style: ["Left", "Right", "In", "Out", "Up", "Down"],
  technical: ["NG", "Print", "Tail Slate", "MOS", "Pickup", "Insert"],
};

const shortName = (label: string) => label.toLowerCase().replace(/[^a-z0-9]+/g, "-");

export const DEFAULT_PRESETS: readonly QuickEntryPreset[] = PRESET_CATEGORIES.flatMap(({ id: category }) =>
  DEFAULT_LABELS[category].map((label, position) => ({ id: `d-${category}-${shortName(label)}`, label, category, position })),
);

export const presetStorageKey = (userId: string | null | undefined) => `reelmark_quick_entry_presets_${userId || "anon"}`;

const isPreset = (value: unknown): value is QuickEntryPreset => {
  if (typeof value !== "object" || value === null) return false;
  const { id, label, category } = value as Record<string, unknown>;
  return (
    typeof id === "string" && id !== "" && typeof label === "string" && label !== "" && typeof category === "string" && category !== ""
  );
};

/** The stored presets when the text is a list of presets; the defaults otherwise. */
export function readPresets(stored: string | null): QuickEntryPreset[] {
  if (stored === null) return [...DEFAULT_PRESETS];
  try {
    const value: unknown = JSON.parse(stored);
    if (!Array.isArray(value) || !value.every(isPreset)) return [...DEFAULT_PRESETS];
    return value.map((preset, index) => ({ ...preset, position: typeof preset.position === "number" ? preset.position : index }));
  } catch {
    return [...DEFAULT_PRESETS];
  }
}

export function categoryPresets(presets: readonly QuickEntryPreset[], category: PresetCategory): QuickEntryPreset[] {
  return presets.filter((preset) => preset.category === category).sort((a, b) => a.position - b.position);
}

export function newPresetId(nowMs: number, random: () => number = Math.random): string {
  const suffix = Array.from({ length: 4 }, () => Math.floor(random() * 36).toString(36)).join("");
  return `u-${nowMs}-${suffix}`;
}

export function addPreset(presets: readonly QuickEntryPreset[], category: PresetCategory, label: string, id: string): QuickEntryPreset[] {
  const last = categoryPresets(presets, category).at(-1);
  return [...presets, { id, label, category, position: last === undefined ? 0 : last.position + 1 }];
}

export function renamePreset(presets: readonly QuickEntryPreset[], id: string, label: string): QuickEntryPreset[] {
  return presets.map((preset) => (preset.id === id ? { ...preset, label } : preset));
}

export function removePreset(presets: readonly QuickEntryPreset[], id: string): QuickEntryPreset[] {
  return presets.filter((preset) => preset.id !== id);
}

/** Swaps a preset with its neighbour in its category (-1 up, +1 down); nothing at the ends. */
export function movePreset(presets: readonly QuickEntryPreset[], id: string, step: -1 | 1): QuickEntryPreset[] {
  const moving = presets.find((preset) => preset.id === id);
  if (!moving) return [...presets];
  const row = categoryPresets(presets, moving.category);
  const at = row.findIndex((preset) => preset.id === id);
  const other = row[at + step];
  if (!other) return [...presets];
  row[at + step] = moving;
  row[at] = other;
  // The category is renumbered from 0, so stored positions that tie still move apart.
  const positions = new Map(row.map((preset, index) => [preset.id, index]));
  return presets.map((preset) => (positions.has(preset.id) ? { ...preset, position: positions.get(preset.id) as number } : preset));
}

/** Notes with a preset's label added: alone, straight after a blank, comma or line break, else after ", ". */
export function insertPreset(notes: string, label: string): string {
  if (notes === "") return label;
  return /[ ,\n]$/.test(notes) ? notes + label : `${notes}, ${label}`;
}
