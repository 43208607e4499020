// The people table: one section per group (department, tier, or everyone), a header row of the
// visible columns, checkboxes for editors, and each person's actions at the row end. Each section
// draws only its rows near the view; selection works on the rows, drawn or not.
import { memo } from "react";

import { Icon } from "@/components/icons/Icon";
import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { cn } from "@/lib/util/cn";
import type { PeopleColumn } from "../model/peopleColumns";
import { rowKey, type PeopleGroup, type PeopleSortKey, type PersonRow } from "../model/peopleRows";
import { PeopleGroupRows, selectedState, type RowMeasure } from "./PeopleGroupRows";
import { PersonCell, type PersonCellContext } from "./PersonCell";
import { PersonContextMenu } from "./PersonContextMenu";
import { PersonRowActions, type PersonActions } from "./PersonRowActions";

export interface PeopleSelection {
  selected: ReadonlySet<string>;
  toggle(keys: readonly string[], on: boolean): void;
}

// The columns a header click sorts by (names A to Z, most shoot days first).
const SORTABLE: Partial<Record<string, PeopleSortKey>> = { name: "name", shoot_days: "shoot_days" };

// A row is drawn again only when its own props change, so scrolling mounts the new rows alone.
const PersonTableRow = memo(function PersonTableRow(props: {
  row: PersonRow;
  measureRef: RowMeasure["ref"];
  index: number;
  columns: readonly PeopleColumn[];
  context: PersonCellContext;
  selection: PeopleSelection | null;
  actions: PersonActions | null;
  actionsDisabled: boolean;
  onManageFields?: () => void;
}) {
  const { row, columns, context, selection, actions } = props;
  const key = rowKey(row);
  return (
    <PersonContextMenu row={row} actions={actions} onManageFields={props.onManageFields}>
      <tr
        ref={props.measureRef}
        data-index={props.index}
        className={cn("border-b border-[var(--border-sub)] hover:bg-[var(--bg-hover)]", row.is_archived && "opacity-50")}
        data-person-id={row.id}
        data-person-kind={row._kind}
        {...{ [`data-${row._kind}-id`]: row.id }}
      >
        {selection ? (
          <td className="w-11 px-3">
            <Checkbox
              aria-label="Select person"
              checked={selection.selected.has(key)}
              onCheckedChange={(checked) => selection.toggle([key], checked === true)}
            />
          </td>
        ) : null}
        {columns.map((column) => (
          <td key={column.key} className="h-10 max-w-0 px-2 align-middle text-sm" style={{ width: column.width }}>
            <PersonCell column={column.key} row={row} context={context} />
          </td>
        ))}
        {actions ? (
          <td className="w-11 px-1 text-right">
            <PersonRowActions row={row} actions={actions} disabled={props.actionsDisabled} />
          </td>
        ) : null}
      </tr>
    </PersonContextMenu>
  );
});

export function PeopleTable(props: {
  groups: readonly PeopleGroup[];
  columns: readonly PeopleColumn[];
  context: PersonCellContext;
  selection: PeopleSelection | null;
  actions: PersonActions | null;
  actionsDisabled: boolean;
  /** The custom fields of the tab, offered in the row menu; absent in All. */
  onManageFields?: () => void;
  sortKey: PeopleSortKey;
  onSort: (sortKey: PeopleSortKey) => void;
}) {
  const { groups, columns, selection } = props;
  const allKeys = groups.flatMap((group) => group.rows.map(rowKey));
  const span = columns.length + (selection ? 1 : 0) + (props.actions ? 1 : 0);
  const rowOf = (row: PersonRow, measure: RowMeasure) => (
    <PersonTableRow
      key={rowKey(row)}
      measureRef={measure.ref}
      index={measure.index}
      row={row}
      columns={columns}
      context={props.context}
      selection={selection}
      actions={props.actions}
      actionsDisabled={props.actionsDisabled}
      onManageFields={props.onManageFields}
    />
  );
  return (
    <table className="w-full table-fixed border-collapse" data-testid="people-table">
      <thead className="sticky top-0 z-[1] bg-[var(--bg-elevated)]">
        <tr className="border-b border-[var(--border)] text-left text-xs text-[var(--text-sec)]">
          {selection ? (
            <th className="w-11 px-3">
              <Checkbox
                aria-label="Select all people"
                checked={selectedState(allKeys, selection.selected)}
                onCheckedChange={(checked) => selection.toggle(allKeys, checked === true)}
              />
            </th>
          ) : null}
          {columns.map((column) => {
            const sort = SORTABLE[column.key];
            return (
              <th
                key={column.key}
                className="h-9 px-2 font-medium"
                style={{ width: column.width }}
                aria-sort={sort && sort === props.sortKey ? "descending" : undefined}
              >
                {sort ? (
                  <button
                    type="button"
                    className="inline-flex items-center gap-1 hover:text-[var(--text-pri)]"
                    onClick={() => props.onSort(sort)}
                  >
                    {column.label}
                    {sort === props.sortKey ? <Icon name="arrow-down" size="sm" /> : null}
                  </button>
                ) : (
                  column.label
                )}
              </th>
            );
          })}
          {props.actions ? <th className="w-11" aria-label="Actions" /> : null}
        </tr>
      </thead>
      {groups.map((group) => (
        <PeopleGroupRows key={group.key} group={group} span={span} selection={selection} renderRow={rowOf} />
      ))}
    </table>
  );
}
