// The grid template every row of a table repeats, computed from the column definitions, the
// widths the header cells need for their labels and the layout mode.

export type LayoutMode = "fit" | "scroll" | "squeeze";

export interface UnifiedColumn {
  key: string;
  /** Pixels, or a grid-template track such as "1fr". */
  width?: number | string;
  minWidth?: number;
  /** Always exactly its width. */
  fixed?: boolean;
  frozen?: "left" | "right";
}

export interface TableLayout {
  gridTemplateColumns: string;
  frozenOffsets: Record<string, number>;
  frozenRightKeys: string[];
  columnWidths: Record<string, number>;
}

export const DEFAULT_MIN_WIDTH = 80;

export function computeTableLayout(
  columns: readonly UnifiedColumn[],
  headerMinWidths: Readonly<Record<string, number>>,
  mode: LayoutMode,
): TableLayout {
  const tracks: string[] = [];
  const frozenOffsets: Record<string, number> = {};
  const frozenRightKeys: string[] = [];
  const columnWidths: Record<string, number> = {};
  let x = 0;
  for (const column of columns) {
    const minWidth = column.minWidth ?? DEFAULT_MIN_WIDTH;
    const declared = declaredWidth(column, minWidth);
    const header = column.fixed ? 0 : (headerMinWidths[column.key] ?? 0);
    const effective = declared === undefined ? undefined : Math.max(declared, header);
    if (effective !== undefined) columnWidths[column.key] = effective;
    if (column.frozen === "left") frozenOffsets[column.key] = x;
    if (column.frozen === "right") frozenRightKeys.push(column.key);
    x += !column.fixed && mode === "squeeze" ? header : (effective ?? 0);
    tracks.push(track(column, minWidth, declared, header, effective, mode));
  }
  return { gridTemplateColumns: tracks.join(" "), frozenOffsets, frozenRightKeys, columnWidths };
}

// A fixed column (a check box, a drag grip) is drawn at exactly its width, even below the
// default minimum; the columns frozen after it are offset by that same width.
function declaredWidth(column: UnifiedColumn, minWidth: number): number | undefined {
  if (typeof column.width !== "number") return undefined;
  return column.fixed ? column.width : Math.max(minWidth, column.width);
}

function track(
  column: UnifiedColumn,
  minWidth: number,
  declared: number | undefined,
  header: number,
  effective: number | undefined,
  mode: LayoutMode,
): string {
  if (declared === undefined || effective === undefined) {
    return typeof column.width === "string" && column.width !== "" ? column.width : `minmax(${Math.max(minWidth, header)}px, 120fr)`;
  }
  if (column.fixed || mode === "scroll") return `${effective}px`;
  if (mode === "squeeze") return `minmax(${header}px, ${declared}fr)`;
  return `minmax(${effective}px, ${declared}fr)`;
}
