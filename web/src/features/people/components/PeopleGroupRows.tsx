// One section of the people table: its header (when it has a label), then only its rows near the
// view, with spacer rows standing in for the rows above and below.
import type { ReactNode } from "react";

import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { SpacerRow } from "@/components/table/primitive/SpacerRow";
import { useFocusedRow } from "@/components/table/primitive/useFocusedRow";
import { usePageWindow } from "@/components/table/primitive/usePageWindow";
import { groupCountLabel, rowKey, type PeopleGroup, type PersonRow } from "../model/peopleRows";
import type { PeopleSelection } from "./PeopleTable";

/** Whether a checkbox over `keys` shows on, off or partly on. */
export const selectedState = (keys: readonly string[], selected: ReadonlySet<string>) => {
  const count = keys.filter((key) => selected.has(key)).length;
  return count === 0 ? false : count === keys.length ? true : ("indeterminate" as const);
};

export interface RowMeasure {
  ref: (element: Element | null) => void;
  index: number;
}

const ROW_HEIGHT = 41;
// The search link types that name a person row (its element carries `data-<type>-id`).
const FOCUS_TYPES = ["cast", "crew"] as const;

export function PeopleGroupRows({
  group,
  span,
  selection,
  renderRow,
}: {
  group: PeopleGroup;
  span: number;
  selection: PeopleSelection | null;
  renderRow: (row: PersonRow, measure: RowMeasure) => ReactNode;
}) {
  const rows = usePageWindow<HTMLTableRowElement>({
    count: group.rows.length,
    estimateSize: () => ROW_HEIGHT,
    keyOf: (index) => {
      const row = group.rows[index];
      return row ? rowKey(row) : "";
    },
  });
  useFocusedRow(FOCUS_TYPES, (type, id) => group.rows.findIndex((row) => row._kind === type && row.id === id), rows);
  const keys = group.rows.map(rowKey);
  return (
    <tbody data-people-group={group.label || "all"}>
      {group.label ? (
        <tr className="bg-[var(--bg-hover)]">
          <th colSpan={span} className="h-9 px-3 text-left text-sm font-medium">
            <span className="flex items-center gap-2">
              {selection ? (
                <Checkbox
                  aria-label={`Select all in ${group.label}`}
                  checked={selectedState(keys, selection.selected)}
                  onCheckedChange={(checked) => selection.toggle(keys, checked === true)}
                />
              ) : null}
              <span>{group.label}</span>
              {group.badge ? (
                <span className="rounded bg-[var(--bg-elevated)] px-1.5 text-[11px] text-[var(--text-sec)]">{group.badge}</span>
              ) : null}
              <span className="text-xs font-normal text-[var(--text-ter)]">{groupCountLabel(group)}</span>
            </span>
          </th>
        </tr>
      ) : null}
      {/* Where the section's rows begin: the window is measured from here. */}
      <tr ref={rows.anchor} aria-hidden />
      <SpacerRow height={rows.paddingTop} span={span} />
      {rows.items.map((virtual) => {
        const row = group.rows[virtual.index];
        return row ? renderRow(row, { ref: rows.virtualizer.measureElement, index: virtual.index }) : null;
      })}
      <SpacerRow height={rows.paddingBottom} span={span} />
    </tbody>
  );
}
