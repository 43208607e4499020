// The redesigned gear table's columns: widths are the content's, plus the cell paddings and, for
// the sortable columns, the sort indicator.
import {
  ACTIONS_COLUMN_KEY,
  DEFAULT_COLUMN_MAX_WIDTH,
  railWidthFor,
  ROW_RAIL_WIDTH,
  SORTABLE_COLUMN_EXTRA_WIDTH,
  WIDE_COLUMN_MAX_WIDTH,
  type ColumnDefinition,
  type TableDefinition,
} from "@/features/shotlist/model/tableDefinition";

/** The columns a header click sorts by; each is one of the list's sort keys. */
export const GEAR_SORTABLE_COLUMNS: ReadonlySet<string> = new Set(["name", "category", "urgency", "pickup_date"]);

const column = (
  key: string,
  label: string,
  minInner: number,
  defaultInner: number,
  extra: Partial<ColumnDefinition> = {},
): ColumnDefinition => {
  const sortExtra = GEAR_SORTABLE_COLUMNS.has(key) ? SORTABLE_COLUMN_EXTRA_WIDTH : 0;
  return {
    key,
    label,
    icon: null,
    minWidth: railWidthFor(minInner) + sortExtra,
    defaultWidth: railWidthFor(defaultInner) + sortExtra,
    maxWidth: DEFAULT_COLUMN_MAX_WIDTH,
    ...extra,
  };
};

export const GEAR_TABLE_COLUMNS: readonly ColumnDefinition[] = [
  column("name", "Name", 160, 240, { pinned: "left" }),
  column("category", "Department", 110, 150),
  column("status", "Status", 84, 100),
  column("quantity", "Qty", 48, 60),
  column("urgency", "Priority", 104, 120),
  column("ownership", "Ownership", 100, 140),
  column("owner_address", "Address", 140, 200),
  column("pickup_date", "Pickup", 90, 110),
  column("dropoff_date", "Dropoff", 90, 110),
  column("notes", "Notes", 145, 200, { maxWidth: WIDE_COLUMN_MAX_WIDTH }),
  { key: ACTIONS_COLUMN_KEY, label: "", icon: null, minWidth: 72, defaultWidth: 72, maxWidth: 72, pinned: "right", fixed: true },
];

export const GEAR_TABLE_DEFINITION: TableDefinition = {
  columns: GEAR_TABLE_COLUMNS,
  defaultVisible: GEAR_TABLE_COLUMNS.map((entry) => entry.key),
  flexOrder: ["notes", "name"],
  custom: { defaultWidth: railWidthFor(120), minWidth: railWidthFor(90), maxWidth: WIDE_COLUMN_MAX_WIDTH },
  railWidth: ROW_RAIL_WIDTH,
};
