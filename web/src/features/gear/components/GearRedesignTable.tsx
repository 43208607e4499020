// The redesigned gear table: one framed section per department (or one without a header), the
// column header with its resizing and chooser, a rail checkbox per row and the item's actions;
// each section draws only its rows near the view.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { ColumnSettingsPopover } from "@/features/shotlist/components/table/ColumnSettingsPopover";
import {
  RowCheckbox,
  ShotTableCell,
  ShotTableRow,
  TABLE_ICON_BUTTON_CLASS,
  TableFrame,
  TableSectionHeader,
} from "@/features/shotlist/components/table/TableGrid";
import { TableHeaderRow } from "@/features/shotlist/components/table/TableHeaderRow";
import { ACTIONS_COLUMN_KEY } from "@/features/shotlist/model/tableDefinition";
import { useGearDepartments } from "../data/useGearDepartments";
import type { EquipmentItem } from "../model/equipment";
import { itemCountText, type GearGroup } from "../model/gearListView";
import type { GearSortKey } from "../model/gearListView";
import { GEAR_SORTABLE_COLUMNS, GEAR_TABLE_DEFINITION } from "../model/gearTableDefinition";
import type { useGearTable } from "../data/useGearTable";
import type { GearCellContext } from "./gearCellContext";
import { GearRedesignCell } from "./GearRedesignCell";
import { GearRedesignRows } from "./GearRedesignRows";
import type { GearSelection } from "./GearTable";
import { GearTechSpecsPopover } from "./GearTechSpecsPopover";

export function GearRedesignTable({
  groups,
  grouped,
  table,
  context,
  selection,
  onDelete,
  onAddColumn,
  onDeleteColumn,
  sortKey,
  onSort,
}: {
  groups: readonly GearGroup[];
  grouped: boolean;
  table: ReturnType<typeof useGearTable>;
  context: GearCellContext;
  selection: GearSelection | null;
  onDelete?: (item: EquipmentItem) => void;
  onAddColumn?: () => void;
  onDeleteColumn?: (key: string) => void;
  sortKey: GearSortKey;
  onSort: (key: GearSortKey) => void;
}) {
  const departments = useGearDepartments();
  const { geometry } = table;
  const header = (
    <TableHeaderRow
      definition={GEAR_TABLE_DEFINITION}
      geometry={geometry}
      widths={table.layout.columnWidths}
      labelFor={table.labelFor}
      handlers={table.handlers}
      onDeleteColumn={onDeleteColumn}
      sort={{ sortable: GEAR_SORTABLE_COLUMNS, active: sortKey, onSort: (key) => onSort(key as GearSortKey) }}
      chooser={
        <ColumnSettingsPopover
          columns={table.chooserColumns}
          isVisible={(key) => table.layout.visibleColumns.includes(key)}
          onToggle={table.handlers.onToggleColumn}
          onReorder={table.handlers.onReorderColumns}
          onAddField={onAddColumn}
          onReset={table.handlers.onResetLayout}
        />
      }
    />
  );
  const actionsOf = (item: EquipmentItem): ReactNode =>
    onDelete ? (
      <div className="flex items-center">
        {context.onSave ? (
          <GearTechSpecsPopover
            item={item}
            specCard={context.renderSpecCard?.(item)}
            onSave={(specs) => context.onSave?.(item, { spec_overrides_jsonb: specs })}
          />
        ) : null}
        <button type="button" aria-label="Delete" title="Delete" className={TABLE_ICON_BUTTON_CLASS} onClick={() => onDelete(item)}>
          <Icon name="trash-2" size="sm" />
        </button>
      </div>
    ) : null;
  const rowOf = (item: EquipmentItem) => (
    <ShotTableRow
      geometry={geometry}
      selected={selection?.selected.has(item.id) ?? false}
      rail={
        selection ? (
          <RowCheckbox label="Select item" checked={selection.selected.has(item.id)} onChange={(on) => selection.toggle([item.id], on)} />
        ) : null
      }
    >
      {geometry.columns.map((key) => (
        <ShotTableCell key={key} colKey={key} geometry={geometry}>
          {key === ACTIONS_COLUMN_KEY ? (
            actionsOf(item)
          ) : (
            <GearRedesignCell column={key} item={item} context={context} departments={departments} />
          )}
        </ShotTableCell>
      ))}
    </ShotTableRow>
  );
  return (
    <div className="overflow-x-auto">
      {groups.map((group, index) => (
        <section key={group.value} aria-label={grouped ? group.label : "Gear"} data-department={group.value} className="mb-6">
          <TableFrame totalWidth={geometry.totalWidth}>
            {grouped ? (
              <TableSectionHeader
                title={
                  <>
                    <span className="text-xs uppercase text-muted-foreground">Dept {index + 1}</span>
                    <span className="font-semibold">{group.label}</span>
                    <span className="text-xs text-muted-foreground">{itemCountText(group.items.length)}</span>
                  </>
                }
              />
            ) : null}
            <div role="table" aria-label={grouped ? `${group.label} gear` : "Gear"}>
              {header}
              <GearRedesignRows items={group.items} renderRow={rowOf} />
            </div>
          </TableFrame>
        </section>
      ))}
    </div>
  );
}
