// A shot's own fields as columns, labelled and in the shot list's order: the classic table shows
// them between the shot's id and its image, the schedule beside each scheduled shot.

export interface ShotFieldColumn {
  key: string;
  label: string;
}

export const SHOT_FIELD_COLUMNS: readonly ShotFieldColumn[] = [
  { key: "status", label: "Status" },
  { key: "description", label: "Description" },
  { key: "type", label: "Type" },
  { key: "angle", label: "Angle" },
  { key: "move", label: "Move" },
  { key: "cast", label: "Cast" },
  { key: "duration", label: "Duration" },
  { key: "camera", label: "Camera" },
  { key: "lens", label: "Lens" },
  { key: "frame_rate", label: "Frame Rate" },
  { key: "aspect_ratio", label: "Aspect Ratio" },
  { key: "sound", label: "Sound" },
  { key: "vfx", label: "VFX" },
  { key: "notes", label: "Notes" },
];
