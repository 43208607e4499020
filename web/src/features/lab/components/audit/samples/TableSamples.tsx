// The audit's three table implementations side by side.
import type { CSSProperties, ReactNode } from "react";

import { UiTable, UiTableBody, UiTableCaption, UiTableCell, UiTableHead, UiTableHeader, UiTableRow } from "@/components/ui/table";
import { SCENE_ROWS } from "../../../model/auditSamples";
import { AuditBoundary } from "../AuditBoundary";
import { WarningCard } from "../WarningCard";

const COLUMNS: ReadonlyArray<readonly [string, number | undefined]> = [
  ["Scene", 80],
  ["Int/Ext", 60],
  ["Time", 80],
  ["Location", undefined],
  ["Pages", 80],
  ["Status", undefined],
];

function Pill({ children }: { children: ReactNode }) {
  return (
    <span
      style={{
        display: "inline-block",
        fontSize: 11,
        fontWeight: 700,
        textTransform: "uppercase",
        color: "var(--text-link)",
        background: "color-mix(in srgb, var(--color-teal-9) 15%, transparent)",
        padding: "2px 8px",
        borderRadius: "var(--radius-pill)",
        marginBottom: 8,
      }}
    >
      {children}
    </span>
  );
}

const GRID: CSSProperties = { display: "grid", gridTemplateColumns: "80px 60px 80px 1fr 80px 120px" };
const CELL: CSSProperties = { padding: "8px 10px", overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" };

function GridMock() {
  return (
    <div style={{ border: "1px solid var(--border-sub)", borderRadius: "var(--radius-md)", overflow: "hidden" }}>
      <div style={{ ...GRID, background: "var(--bg-hover)", fontSize: 11, textTransform: "uppercase", color: "var(--text-ter)" }}>
        {COLUMNS.map(([name]) => (
          <span key={name} style={CELL}>
            {name}
          </span>
        ))}
      </div>
      {SCENE_ROWS.map((row) => (
        <div key={row.scene} style={{ ...GRID, fontSize: 13, borderTop: "1px solid var(--border-sub)" }}>
          {[row.scene, row.intExt, row.time, row.location, row.pages, row.status].map((value, index) => (
            <span key={index} style={CELL}>
              {value}
            </span>
          ))}
        </div>
      ))}
    </div>
  );
}

export function TableSamples() {
  return (
    <div style={{ display: "flex", flexDirection: "column", gap: 24 }}>
      <div>
        <Pill>1 · ui/table (classic base)</Pill>
        <UiTable>
          <UiTableCaption>Shot list excerpt: placeholder data</UiTableCaption>
          <UiTableHeader>
            <UiTableRow>
              {COLUMNS.map(([name, width]) => (
                <UiTableHead key={name} style={{ width }}>
                  {name}
                </UiTableHead>
              ))}
            </UiTableRow>
          </UiTableHeader>
          <UiTableBody>
            {SCENE_ROWS.map((row) => (
              <UiTableRow key={row.scene}>
                {[row.scene, row.intExt, row.time, row.location, row.pages, row.status].map((value, index) => (
                  <UiTableCell key={index}>{value}</UiTableCell>
                ))}
              </UiTableRow>
            ))}
          </UiTableBody>
        </UiTable>
      </div>
      <div>
        <Pill>2 · table/data, table/resize (Reelmark custom primitives)</Pill>
        <AuditBoundary label="table-system components" src="components/table/">
          <GridMock />
          <p style={{ fontSize: 12, color: "var(--text-sec)" }}>
            Table pieces: DataTable, DataTableHeader, DataTableRow, ColumnResizeHandle, RowMenu, all built on the unified table.
          </p>
        </AuditBoundary>
      </div>
      <div>
        <Pill>3 · table/unified (full production table)</Pill>
        <WarningCard
          label="UnifiedTable"
          reason="Needs column definitions, data and a virtual-list context. See the Shot List page for it in use."
          src="components/table/unified/UnifiedTable"
        />
      </div>
    </div>
  );
}
