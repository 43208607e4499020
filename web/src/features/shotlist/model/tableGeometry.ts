// The grid of a configurable table: which columns show in which order, their widths, the
// left-pinned offsets and the one column that takes the spare width.
import { ACTIONS_COLUMN_KEY, ACTIONS_COLUMN_WIDTH, SCROLL_RESERVE, type TableDefinition } from "./tableDefinition";
import { columnMaxWidth, columnMinWidth, columnWidthFor, findColumn } from "./tableLayout";

export const RAIL_KEY = "__rail";

export interface TableGeometry {
  template: string;
  frozenLeft: Record<string, number>;
  flexKey: string | null;
  railWidth: number;
  columns: string[];
  totalWidth: number;
  ceilings: Record<string, number>;
}

const isLeftPinned = (definition: TableDefinition, key: string) => findColumn(definition, key)?.pinned === "left";

export function pickFlexColumn(definition: TableDefinition, shown: readonly string[]): string | null {
  const preferred = definition.flexOrder.find((key) => shown.includes(key));
  if (preferred) return preferred;
  const unpinned = shown.filter((key) => key !== ACTIONS_COLUMN_KEY && !isLeftPinned(definition, key));
  if (unpinned.length > 0) return unpinned[unpinned.length - 1] as string;
  return shown.find((key) => key !== ACTIONS_COLUMN_KEY) ?? null;
}

export function computePinnedCeilings(
  definition: TableDefinition,
  shown: readonly string[],
  widths: Readonly<Record<string, number>>,
  viewportWidth: number | undefined,
): Record<string, number> {
  const ceilings: Record<string, number> = {};
  if (viewportWidth === undefined || !Number.isFinite(viewportWidth) || viewportWidth <= 0) return ceilings;
  const actions = shown.includes(ACTIONS_COLUMN_KEY)
    ? (findColumn(definition, ACTIONS_COLUMN_KEY)?.defaultWidth ?? ACTIONS_COLUMN_WIDTH)
    : 0;
  const pinned = shown.filter((key) => isLeftPinned(definition, key));
  let reserved = definition.railWidth;
  let minimumsAfter = pinned.reduce((sum, key) => sum + columnMinWidth(definition, key), 0);
  for (const key of pinned) {
    const min = columnMinWidth(definition, key);
    minimumsAfter -= min;
    const room = viewportWidth - actions - SCROLL_RESERVE - reserved - minimumsAfter;
    const ceiling = Math.max(min, Math.min(columnMaxWidth(definition, key), room));
    ceilings[key] = ceiling;
    reserved += Math.min(columnWidthFor(definition, key, widths), ceiling);
  }
  return ceilings;
}

export const columnCeilingFor = (definition: TableDefinition, key: string, ceilings: Readonly<Record<string, number>>) =>
  ceilings[key] ?? columnMaxWidth(definition, key);

export function computeTableGeometry(
  definition: TableDefinition,
  visible: readonly string[],
  order: readonly string[],
  widths: Readonly<Record<string, number>>,
  viewportWidth?: number,
): TableGeometry {
  const shownSet = new Set(visible);
  const inOrder = order.filter((key) => shownSet.has(key) && key !== ACTIONS_COLUMN_KEY);
  const columns = [...inOrder.filter((key) => isLeftPinned(definition, key)), ...inOrder.filter((key) => !isLeftPinned(definition, key))];
  if (shownSet.has(ACTIONS_COLUMN_KEY)) columns.push(ACTIONS_COLUMN_KEY);

  const flexKey = pickFlexColumn(definition, columns);
  const ceilings = computePinnedCeilings(definition, columns, widths, viewportWidth);
  const railWidth = definition.railWidth;
  const parts: string[] = railWidth > 0 ? [`${railWidth}px`] : [];
  const frozenLeft: Record<string, number> = { [RAIL_KEY]: 0 };
  let offset = railWidth;
  for (const key of columns) {
    const width = Math.min(columnWidthFor(definition, key, widths), ceilings[key] ?? Infinity);
    if (isLeftPinned(definition, key)) frozenLeft[key] = offset;
    parts.push(key === flexKey ? `minmax(${width}px, 1fr)` : `${width}px`);
    offset += width;
  }
  return { template: parts.join(" "), frozenLeft, flexKey, railWidth, columns, totalWidth: offset, ceilings };
}
