// The gear table: a section per department (or one without a header), checkboxes for editors,
// each item's cells in the visible columns and its actions at the row end. Only the rows near the
// view are drawn; selection works on the items, drawn or not.
import { memo, useMemo } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button/Button";
import { Checkbox } from "@/components/primitives/Checkbox/Checkbox";
import { SpacerRow } from "@/components/table/primitive/SpacerRow";
import { useFocusedRow } from "@/components/table/primitive/useFocusedRow";
import { usePageWindow } from "@/components/table/primitive/usePageWindow";
import { ITEM_FOCUS_TYPES, type EquipmentItem } from "../model/equipment";
import type { GearColumn } from "../model/gearColumns";
import { entryIndexOf, entryKey, gearTableEntries } from "../model/gearTableEntries";
import { itemCountText, type GearGroup } from "../model/gearListView";
import { PRIORITY_COLUMN_MIN_WIDTH } from "../model/priority";
import type { GearCellContext } from "./gearCellContext";
import { GearItemCell } from "./GearItemCell";
import { GearTechSpecsPopover } from "./GearTechSpecsPopover";

const ROW_HEIGHT = 41;
const HEADER_HEIGHT = 37;

export interface GearSelection {
  selected: ReadonlySet<string>;
  toggle(ids: readonly string[], on: boolean): void;
}

const checkedState = (ids: readonly string[], selected: ReadonlySet<string>) => {
  const count = ids.filter((id) => selected.has(id)).length;
  return count === 0 ? false : count === ids.length ? true : ("indeterminate" as const);
};

export function GearTable({
  groups,
  grouped,
  columns,
  context,
  selection,
  onDelete,
  onDeleteColumn,
}: {
  groups: readonly GearGroup[];
  grouped: boolean;
  columns: readonly GearColumn[];
  context: GearCellContext;
  selection: GearSelection | null;
  /** Absent for viewers: no actions column. */
  onDelete?: (item: EquipmentItem) => void;
  onDeleteColumn?: (key: string) => void;
}) {
  const span = columns.length + (selection ? 1 : 0) + (onDelete ? 1 : 0);
  const allIds = groups.flatMap((group) => group.items.map((item) => item.id));
  const entries = useMemo(() => gearTableEntries(groups, grouped), [groups, grouped]);
  const rows = usePageWindow<HTMLTableSectionElement>({
    count: entries.length,
    estimateSize: (index) => (entries[index]?.kind === "header" ? HEADER_HEIGHT : ROW_HEIGHT),
    keyOf: (index) => entryKey(entries[index]),
  });
  useFocusedRow(ITEM_FOCUS_TYPES, (_type, id) => entryIndexOf(entries, id), rows);
  return (
    <div className="overflow-x-auto rounded-lg border border-[var(--border-sub)]">
      <table className="w-full border-collapse text-left" aria-label="Gear">
        <thead>
          <tr className="border-b border-[var(--border-sub)] text-[12px] text-[var(--text-sec)]">
            {selection ? (
              <th className="w-11 px-3">
                <Checkbox
                  aria-label="Select all items"
                  checked={checkedState(allIds, selection.selected)}
                  onCheckedChange={(checked) => selection.toggle(allIds, checked === true)}
                />
              </th>
            ) : null}
            {columns.map((column) => (
              <th
                key={column.key}
                className="h-9 px-2 font-medium"
                style={{ minWidth: column.key === "urgency" ? PRIORITY_COLUMN_MIN_WIDTH : column.minWidth }}
              >
                <span className="inline-flex items-center gap-1">
                  {column.label}
                  {column.custom && onDeleteColumn ? (
                    <button
                      type="button"
                      aria-label={`Delete column ${column.label}`}
                      className="text-[var(--text-ter)] hover:text-[var(--danger)]"
                      onClick={() => onDeleteColumn(column.key)}
                    >
                      <Icon name="x" size="sm" />
                    </button>
                  ) : null}
                </span>
              </th>
            ))}
            {onDelete ? <th className="w-20" aria-label="Actions" /> : null}
          </tr>
        </thead>
        <tbody ref={rows.anchor}>
          <SpacerRow height={rows.paddingTop} span={span} />
          {rows.items.map((virtual) => {
            const entry = entries[virtual.index];
            if (!entry) return null;
            if (entry.kind === "header") {
              const ids = entry.group.items.map((item) => item.id);
              return (
                <tr
                  key={virtual.key}
                  ref={rows.virtualizer.measureElement}
                  data-index={virtual.index}
                  data-department={entry.group.value}
                  className="bg-[var(--bg-sec,var(--bg-hover))]"
                >
                  <td colSpan={span} className="px-3 py-2">
                    <div className="flex items-center gap-2 text-[13px]">
                      {selection ? (
                        <Checkbox
                          aria-label={`Select ${entry.group.label}`}
                          checked={checkedState(ids, selection.selected)}
                          onCheckedChange={(checked) => selection.toggle(ids, checked === true)}
                        />
                      ) : null}
                      <span className="text-[11px] uppercase text-[var(--text-ter)]">Dept {entry.number}</span>
                      <span className="font-semibold">{entry.group.label}</span>
                      <span className="text-[var(--text-ter)]">{itemCountText(entry.group.items.length)}</span>
                    </div>
                  </td>
                </tr>
              );
            }
            return (
              <GearTableRow
                key={virtual.key}
                measure={rows.virtualizer.measureElement}
                index={virtual.index}
                item={entry.item}
                columns={columns}
                context={context}
                checked={selection ? selection.selected.has(entry.item.id) : null}
                onToggle={selection?.toggle}
                onDelete={onDelete}
              />
            );
          })}
          <SpacerRow height={rows.paddingBottom} span={span} />
        </tbody>
      </table>
    </div>
  );
}

// A row is drawn again only when its own props change, so scrolling mounts the new rows alone.
const GearTableRow = memo(function GearTableRow({
  measure,
  index,
  item,
  columns,
  context,
  checked,
  onToggle,
  onDelete,
}: {
  measure: (element: Element | null) => void;
  index: number;
  item: EquipmentItem;
  columns: readonly GearColumn[];
  context: GearCellContext;
  /** null for viewers: no checkbox. */
  checked: boolean | null;
  onToggle?: (ids: readonly string[], on: boolean) => void;
  onDelete?: (item: EquipmentItem) => void;
}) {
  return (
    <tr
      ref={measure}
      data-index={index}
      data-equipment-id={item.id}
      className="border-b border-[var(--border-sub)] hover:bg-[var(--bg-hover)]"
    >
      {checked !== null ? (
        <td className="w-11 px-3">
          <Checkbox aria-label="Select item" checked={checked} onCheckedChange={(on) => onToggle?.([item.id], on === true)} />
        </td>
      ) : null}
      {columns.map((column) => (
        <td key={column.key} className="h-10 max-w-[320px] px-2 align-middle text-[13px]" data-column={column.key}>
          <GearItemCell column={column.key} item={item} context={context} />
        </td>
      ))}
      {onDelete ? (
        <td className="w-20 px-1">
          <div className="flex justify-end">
            {context.onSave ? (
              <GearTechSpecsPopover
                item={item}
                specCard={context.renderSpecCard?.(item)}
                onSave={(specs) => context.onSave?.(item, { spec_overrides_jsonb: specs })}
              />
            ) : null}
            <Button variant="ghost" size="sm" aria-label="Delete" title="Delete" onClick={() => onDelete(item)}>
              <Icon name="trash-2" size="sm" />
            </Button>
          </div>
        </td>
      ) : null}
    </tr>
  );
});
