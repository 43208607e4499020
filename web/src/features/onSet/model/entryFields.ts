// How a shot entry is shown: the chips under its card and the sections of its metadata form.
import type { CameraReportShotRow, EntryTextField } from "./cameraReports";

export const ENTRY_CHIPS: readonly { field: EntryTextField; label: string }[] = [
  { field: "roll", label: "Roll" },
  { field: "lens", label: "Lens" },
  { field: "focal_length", label: "Focal" },
  { field: "aperture", label: "Stop" },
  { field: "filters", label: "Filters" },
  { field: "frame_rate", label: "FPS" },
  { field: "shutter_angle", label: "Shutter" },
  { field: "iso", label: "ISO" },
  { field: "color_temp", label: "Color Temp" },
  { field: "focus", label: "Focus" },
  { field: "lens_height", label: "Height" },
  { field: "resolution", label: "Res" },
  { field: "format", label: "Format" },
  { field: "aspect_ratio", label: "AR" },
  { field: "lut", label: "LUT" },
];

/** The chips of the fields that hold something, in chip order. */
export function entryChips(entry: CameraReportShotRow): { label: string; value: string }[] {
  return ENTRY_CHIPS.flatMap(({ field, label }) => {
    const value = entry[field]?.trim();
    return value ? [{ label, value }] : [];
  });
}

export const METADATA_SECTIONS: readonly { title: string; fields: readonly { field: EntryTextField; label: string; wide?: boolean }[] }[] =
  [
    {
      title: "Shot Info",
      fields: [
        { field: "scene_number", label: "Scene" },
        { field: "shot_number", label: "Shot" },
        { field: "roll", label: "Roll" },
        { field: "description", label: "Description", wide: true },
      ],
    },
    {
      title: "Optics",
      fields: [
        { field: "lens", label: "Lens" },
        { field: "focal_length", label: "Focal Length" },
        { field: "aperture", label: "Stop" },
        { field: "filters", label: "Filters" },
        { field: "focus", label: "Focus" },
        { field: "lens_height", label: "Lens Height" },
      ],
    },
    {
      title: "Camera",
      fields: [
        { field: "frame_rate", label: "FPS" },
        { field: "shutter_angle", label: "Shutter" },
        { field: "iso", label: "ISO" },
        { field: "color_temp", label: "Color Temp" },
        { field: "tilt", label: "Tilt" },
        { field: "lut", label: "LUT" },
      ],
    },
    {
      title: "Format",
      fields: [
        { field: "aspect_ratio", label: "Aspect Ratio" },
        { field: "format", label: "Format" },
        { field: "resolution", label: "Resolution" },
        { field: "timecode", label: "Timecode" },
      ],
    },
  ];

/** The entry's heading: "Shot <number>", else its place in the report. */
export const entryShotLabel = (entry: Pick<CameraReportShotRow, "shot_number">, place: number) =>
  `Shot ${entry.shot_number?.trim() || place}`;
