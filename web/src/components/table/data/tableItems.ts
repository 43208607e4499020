// The flat list a virtualised table draws: group header items and the rows of open groups.

export interface TableGroup {
  id: string;
  title: string;
}

export type TableItem<T> = { kind: "group"; group: TableGroup; rowIds: string[] } | { kind: "row"; row: T; id: string };

export function tableItems<T>(
  rows: readonly T[],
  getRowId: (row: T) => string,
  groupOf: ((row: T) => TableGroup) | undefined,
  collapsed: ReadonlySet<string>,
): TableItem<T>[] {
  if (!groupOf) return rows.map((row) => ({ kind: "row", row, id: getRowId(row) }));
  // Groups keep the order in which their first row appears.
  const groups = new Map<string, { group: TableGroup; rows: T[] }>();
  for (const row of rows) {
    const group = groupOf(row);
    const entry = groups.get(group.id);
    if (entry) entry.rows.push(row);
    else groups.set(group.id, { group, rows: [row] });
  }
  const items: TableItem<T>[] = [];
  for (const { group, rows: groupRows } of groups.values()) {
    items.push({ kind: "group", group, rowIds: groupRows.map(getRowId) });
    if (collapsed.has(group.id)) continue;
    for (const row of groupRows) items.push({ kind: "row", row, id: getRowId(row) });
  }
  return items;
}
