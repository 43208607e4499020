// The preset values offered for shot fields; a field stores any text, these are suggestions.

export const SHOT_OPTION_LISTS = {
  type: [
    "Wide",
    "Full",
    "Medium",
    "Close Up",
    "Extreme Close Up",
    "Over the Shoulder",
    "POV",
    "Insert",
    "Establishing",
    "Two Shot",
    "Aerial",
  ],
  angle: ["Eye Level", "Low Angle", "High Angle", "Dutch", "Bird's Eye", "Worm's Eye"],
  movement: ["Static", "Pan", "Tilt", "Dolly", "Tracking", "Crane", "Handheld", "Steadicam", "Zoom", "Whip Pan"],
  lens: ["14mm", "18mm", "24mm", "35mm", "50mm", "85mm", "100mm", "135mm", "200mm", "Macro", "Anamorphic"],
  camera: [
    "ARRI ALEXA Mini",
    "ARRI ALEXA Mini LF",
    "ARRI ALEXA 35",
    "RED V-RAPTOR",
    "RED KOMODO",
    "Sony VENICE 2",
    "Sony FX6",
    "Sony FX9",
    "Canon C70",
    "Canon C300 III",
    "Blackmagic URSA Mini Pro",
    "Blackmagic Pocket 6K",
  ],
  frame_rate: ["23.976", "24", "25", "29.97", "30", "48", "50", "59.94", "60", "96", "100", "120", "240"],
  aspect_ratio: ["9:16", "16:9", "4:3", "1:1", "1.85:1", "2.35:1", "2.39:1"],
} as const satisfies Record<string, readonly string[]>;

export type OptionField = keyof typeof SHOT_OPTION_LISTS;

/** The fields with free values: the project's own and the user's saved values are offered too. */
export const FREE_VALUE_FIELDS = ["type", "angle", "movement", "camera", "lens"] as const;
export type FreeValueField = (typeof FREE_VALUE_FIELDS)[number];

export const isFreeValueField = (field: OptionField): field is FreeValueField => (FREE_VALUE_FIELDS as readonly string[]).includes(field);

/** The shot field each option column of the shot tables writes: "move" writes movement. */
export const COLUMN_SHOT_FIELDS: Readonly<Record<string, OptionField>> = {
  type: "type",
  angle: "angle",
  move: "movement",
  camera: "camera",
  lens: "lens",
  frame_rate: "frame_rate",
  aspect_ratio: "aspect_ratio",
};

export const SHOT_FIELD_LABELS: Readonly<Record<FreeValueField, string>> = {
  type: "Type",
  angle: "Angle",
  movement: "Movement",
  camera: "Camera",
  lens: "Lens",
};

export function isPreset(field: OptionField, value: string): boolean {
  return (SHOT_OPTION_LISTS[field] as readonly string[]).includes(value);
}

/** Every non-empty value the project's shots use that is not a preset, once each, in shot order. */
export function projectValues(shots: readonly Record<string, unknown>[], field: FreeValueField): string[] {
  const seen = new Set<string>();
  for (const shot of shots) {
    const value = shot[field];
    if (typeof value === "string" && value.trim() !== "" && !isPreset(field, value)) seen.add(value);
  }
  return [...seen];
}
