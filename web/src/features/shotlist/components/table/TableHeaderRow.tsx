// The column header row of one section: sticky under the section header, one resizable header cell
// per shown column, the rail's header and the column chooser over the actions column.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { ColumnHeaderCell } from "@/components/table/unified/ColumnHeaderCell";
import { isCustomColumnKey } from "../../model/customFields";
import { ACTIONS_COLUMN_KEY, SECTION_HEADER_HEIGHT, TABLE_HEADER_HEIGHT, type TableDefinition } from "../../model/tableDefinition";
import { columnCeilingFor, RAIL_KEY, type TableGeometry } from "../../model/tableGeometry";
import { columnMinWidth, columnWidthFor } from "../../model/tableLayout";

/** Header clicks that sort the rows: which columns sort, which one does now. */
export interface HeaderSort {
  sortable: ReadonlySet<string>;
  active: string;
  onSort(key: string): void;
}

export interface HeaderHandlers {
  onColumnWidthChange(key: string, width: number): void;
  onHideColumn(key: string): void;
  onResetColumnWidth(key: string): void;
}

export function TableHeaderRow({
  definition,
  geometry,
  widths,
  labelFor,
  handlers,
  chooser,
  onDeleteColumn,
  sort,
}: {
  definition: TableDefinition;
  geometry: TableGeometry;
  widths: Readonly<Record<string, number>>;
  labelFor: (key: string) => string;
  handlers: HeaderHandlers;
  chooser: ReactNode;
  onDeleteColumn?: (key: string) => void;
  sort?: HeaderSort;
}) {
  return (
    <div
      role="row"
      className="sticky z-10 grid border-b border-border bg-card text-xs font-medium text-muted-foreground"
      style={{ gridTemplateColumns: geometry.template, height: TABLE_HEADER_HEIGHT, top: SECTION_HEADER_HEIGHT }}
    >
      {geometry.railWidth > 0 ? (
        <div
          role="columnheader"
          aria-label="Row controls"
          style={{ position: "sticky", left: geometry.frozenLeft[RAIL_KEY], background: "inherit", zIndex: 2 }}
        />
      ) : null}
      {geometry.columns.map((key) =>
        key === ACTIONS_COLUMN_KEY ? (
          <div
            key={key}
            role="columnheader"
            aria-label="Columns"
            className="flex items-center justify-center"
            style={{ position: "sticky", right: 0, background: "inherit", zIndex: 2 }}
          >
            {chooser}
          </div>
        ) : (
          <ColumnHeaderCell
            key={key}
            role="columnheader"
            colKey={key}
            aria-label={labelFor(key)}
            width={Math.min(columnWidthFor(definition, key, widths), columnCeilingFor(definition, key, geometry.ceilings))}
            minWidth={columnMinWidth(definition, key)}
            maxWidth={columnCeilingFor(definition, key, geometry.ceilings)}
            resizeBase="rendered"
            onWidthChange={handlers.onColumnWidthChange}
            onHideColumn={handlers.onHideColumn}
            onResetColumnWidth={handlers.onResetColumnWidth}
            onDeleteColumn={isCustomColumnKey(key) ? onDeleteColumn : undefined}
            adornment={sort?.active === key ? <Icon name="arrow-down" size="xs" aria-label="Sorted" /> : undefined}
            style={
              geometry.frozenLeft[key] === undefined
                ? undefined
                : { position: "sticky", left: geometry.frozenLeft[key], background: "inherit", zIndex: 2 }
            }
          >
            {sort?.sortable.has(key) ? (
              <button type="button" className="truncate text-left" aria-label={`Sort by ${labelFor(key)}`} onClick={() => sort.onSort(key)}>
                {labelFor(key)}
              </button>
            ) : (
              <span className="truncate">{labelFor(key)}</span>
            )}
          </ColumnHeaderCell>
        ),
      )}
    </div>
  );
}
