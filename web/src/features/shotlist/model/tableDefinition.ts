// The column model of a configurable table, and the shot table's own columns.

export const ACTIONS_COLUMN_KEY = "actions";

export interface ColumnDefinition {
  key: string;
  label: string;
  icon: string | null;
  defaultWidth: number;
  minWidth: number;
  maxWidth: number;
  pinned?: "left" | "right";
  fixed?: boolean;
  locked?: boolean;
}

export interface TableDefinition {
  columns: readonly ColumnDefinition[];
  defaultVisible: readonly string[];
  flexOrder: readonly string[];
  /** Bounds of the columns outside `columns`: the custom-field columns. */
  custom: { defaultWidth: number; minWidth: number; maxWidth: number };
  railWidth: number;
}

export const CELL_END_PADDING = 12;
export const CELL_LABEL_INSET = 22;
export const SECTION_HEADER_HEIGHT = 55;
export const TABLE_HEADER_HEIGHT = 52;
export const TABLE_ROW_HEIGHT = 52;
export const ADD_ROW_HEIGHT = 40;
export const SHOT_TABLE_RAIL_WIDTH = 72;
export const ROW_RAIL_WIDTH = 44;
export const ACTIONS_COLUMN_WIDTH = 44;
export const TABLE_FRAME_BORDER_PX = 2;
export const DEFAULT_COLUMN_MAX_WIDTH = 600;
export const WIDE_COLUMN_MAX_WIDTH = 1600;
export const SORTABLE_COLUMN_EXTRA_WIDTH = 24;
export const SCROLL_RESERVE = 120;
export const TEXT_LINE_HEIGHT = 24;

/** The width of a column or rail whose content is `width` wide. */
export const railWidthFor = (width: number) => width + CELL_LABEL_INSET + CELL_END_PADDING;

const column = (
  key: string,
  label: string,
  icon: string | null,
  defaultWidth: number,
  minWidth: number,
  extra: Partial<ColumnDefinition> = {},
): ColumnDefinition => ({ key, label, icon, defaultWidth, minWidth, maxWidth: DEFAULT_COLUMN_MAX_WIDTH, ...extra });

export const SHOT_TABLE_COLUMNS: readonly ColumnDefinition[] = [
  column("shot", "Shot", "focus", 82, 82, { pinned: "left" }),
  column("description", "Description", "text-initial", 391, 282, { pinned: "left", maxWidth: WIDE_COLUMN_MAX_WIDTH }),
  column("status", "Status", "info", 96, 72),
  column("type", "Type", "fullscreen", 117, 117),
  column("angle", "Angle", "angle", 133, 133),
  column("move", "Movement", "move", 133, 133),
  column("lens", "Focal length", "lens-concave", 157, 157),
  column("cast", "Cast", "person", 134, 134),
  column("duration", "Duration", "hourglass", 132, 92),
  column("camera", "Camera", "video", 172, 117),
  column("frame_rate", "Frame info", "circle-gauge", 142, 117),
  column("aspect_ratio", "Aspect", "ratio", 132, 102),
  column("sound", "Sound", "mic-vocal", 92, 92),
  column("vfx", "VFX", "sparkles", 92, 92),
  column("notes", "Notes", "notebook-pen", 222, 157, { maxWidth: WIDE_COLUMN_MAX_WIDTH }),
  column("image", "Image", "image", 120, 120),
  column(ACTIONS_COLUMN_KEY, "", null, ACTIONS_COLUMN_WIDTH, ACTIONS_COLUMN_WIDTH, {
    maxWidth: ACTIONS_COLUMN_WIDTH,
    pinned: "right",
    fixed: true,
  }),
];

export const SHOT_TABLE_DEFINITION: TableDefinition = {
  columns: SHOT_TABLE_COLUMNS,
  defaultVisible: ["shot", "description", "type", "angle", "move", "lens", "cast", "sound", "image", ACTIONS_COLUMN_KEY],
  flexOrder: ["description", "notes"],
  custom: { defaultWidth: 142, minWidth: 102, maxWidth: WIDE_COLUMN_MAX_WIDTH },
  railWidth: SHOT_TABLE_RAIL_WIDTH,
};

export const SHOT_TABLE_LABELS: Readonly<Record<string, string>> = Object.fromEntries(
  SHOT_TABLE_COLUMNS.filter((c) => c.label !== "").map((c) => [c.key, c.label]),
);
