// Timeline blocks as the quick blocks menu and the block dialog hand them to the day editor, the
// user's saved presets, and how choosing a block type fills the dialog's fields.
import { readBlockDuration, writeBlockDuration } from "./blockDuration";
import { CUSTOM_EVENT_KIND, eventExportColor, eventKindPreset } from "./eventKinds";

export interface BlockRequest {
  kind: string;
  label: string;
  durationMinutes: number;
  iconId: string;
  color: string;
}

/** A row of `schedule_block_presets`. */
export interface BlockPreset {
  id: string;
  user_id: string;
  kind: string;
  label: string;
  duration_minutes: number;
  color: string | null;
  icon_id: string | null;
  created_at: string;
  updated_at: string;
}

export type BlockPresetFields = Pick<BlockPreset, "kind" | "label" | "duration_minutes" | "color" | "icon_id">;

export const DEFAULT_BLOCK_ICON = "sparkles";
export const DEFAULT_BLOCK_COLOR = "#94a3b8";
export const DEFAULT_BLOCK_DURATION_TEXT = "30";

/** What choosing a preset in the menu creates: no icon is sparkles, no colour is neutral. */
export function presetBlockRequest(preset: BlockPresetFields): BlockRequest {
  return {
    kind: preset.kind,
    label: preset.label,
    durationMinutes: preset.duration_minutes,
    iconId: preset.icon_id || DEFAULT_BLOCK_ICON,
    color: preset.color || "neutral",
  };
}

export const presetFieldsOf = (block: BlockRequest): BlockPresetFields => ({
  kind: block.kind,
  label: block.label,
  duration_minutes: block.durationMinutes,
  color: block.color,
  icon_id: block.iconId,
});

/** A length as the menu shows it: the dialog's written form, an em dash for none. */
export const menuDuration = (minutes: number) => (minutes > 0 ? writeBlockDuration(minutes) : "—");

export interface BlockFields {
  kind: string;
  label: string;
  durationText: string;
  iconId: string;
  color: string;
}

export const DEFAULT_BLOCK_FIELDS: BlockFields = {
  kind: CUSTOM_EVENT_KIND,
  label: "",
  durationText: DEFAULT_BLOCK_DURATION_TEXT,
  iconId: DEFAULT_BLOCK_ICON,
  color: DEFAULT_BLOCK_COLOR,
};

export function blockFieldsOf(block: {
  kind: string;
  label: string;
  durationMinutes: number;
  iconId?: string | null;
  color?: string | null;
}): BlockFields {
  return {
    kind: block.kind,
    label: block.label,
    durationText: writeBlockDuration(block.durationMinutes),
    iconId: block.iconId || DEFAULT_BLOCK_ICON,
    color: block.color || DEFAULT_BLOCK_COLOR,
  };
}

/**
 * Choosing a block type: "custom" changes only the type; a standard type brings its label into a
 * blank label field, its minutes when none are set (or the untouched default of a new block), its
 * icon and its colour.
 */
export function withBlockKind(fields: BlockFields, kind: string, editingBlock: boolean): BlockFields {
  const preset = eventKindPreset(kind);
  if (!preset) return { ...fields, kind };
  const minutes = readBlockDuration(fields.durationText);
  const takeMinutes = minutes === 0 || (fields.durationText === DEFAULT_BLOCK_DURATION_TEXT && !editingBlock);
  return {
    kind,
    label: fields.label.trim() === "" ? preset.label : fields.label,
    durationText: takeMinutes ? writeBlockDuration(preset.defaultMinutes) : fields.durationText,
    iconId: preset.icon,
    color: eventExportColor(preset.color),
  };
}
