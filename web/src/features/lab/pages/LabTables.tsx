// The table primitive in four demos: a small sortable, selectable list, a large virtualised
// catalogue with a density switch, every cell renderer, and the three densities side by side.
import { capitalised } from "@/lib/util/capitalised";
import type { RowSelectionState, SortingState } from "@tanstack/react-table";
import { useMemo, useState, type ReactNode } from "react";

import { EmptyCell } from "@/components/table/cells";
import { Table } from "@/components/table/primitive";
import type { TableDensityName } from "@/components/table/unified/tableDensity";
import { BackLink } from "../components/BackLink";
import { labStyles, MICRO_LABEL, pillButtonStyle } from "../components/labStyles";
import { CALL_COLUMNS, GEAR_COLUMNS, SHOT_COLUMNS, VARIETY_COLUMNS } from "../components/tableColumns";
import { ThemeToggle } from "../components/ThemeToggle";
import { DAY_SCHEDULE, gearCatalogue, SMALL_SHOTS, varietyRows, type SampleShot } from "../model/tableSamples";

const DENSITIES: readonly TableDensityName[] = ["compact", "comfortable", "spacious"];
const byId = (row: { id: string }) => row.id;

function Demo({
  title,
  description,
  control,
  children,
}: {
  title: string;
  description: ReactNode;
  control?: ReactNode;
  children: ReactNode;
}) {
  return (
    <section style={{ display: "flex", flexDirection: "column", gap: "var(--space-3)" }}>
      <div style={{ display: "flex", alignItems: "flex-end", gap: "var(--space-4)" }}>
        <div style={{ flex: 1 }}>
          <h2 style={labStyles.sectionTitle}>{title}</h2>
          <div style={{ fontSize: "var(--text-body)", color: "var(--text-sec)" }}>{description}</div>
        </div>
        {control}
      </div>
      {children}
    </section>
  );
}

function SmallDemo() {
  const [sorting, setSorting] = useState<SortingState>([]);
  const [selection, setSelection] = useState<RowSelectionState>({});
  const [clicked, setClicked] = useState<SampleShot | null>(null);
  const selected = Object.values(selection).filter(Boolean).length;
  return (
    <Demo
      title="1 · Generic data table (small)"
      description={
        <>
          10 rows of flat shot-shaped data · sort · row selection · row click. No virtualization (below threshold). Click any row to log it;
          click a column header to sort.
          <br />
          This is the <strong>flat-list primitive</strong>. The production Shot List (and Callsheets) is scene-grouped: it composes several
          Table instances inside a SceneList container, built in Phase 4 and out of scope for Group 8b.
        </>
      }
      control={
        <span data-testid="small-table-status" style={{ fontSize: "var(--text-caption)", color: "var(--text-sec)", whiteSpace: "nowrap" }}>
          {selected} selected
          {clicked ? ` · last clicked: ${clicked.shot}: ${clicked.type}` : ""}
        </span>
      }
    >
      <Table
        data={SMALL_SHOTS as SampleShot[]}
        columns={SHOT_COLUMNS}
        getRowId={byId}
        enableRowSelection
        rowSelection={selection}
        onRowSelectionChange={setSelection}
        sorting={sorting}
        onSortingChange={setSorting}
        onRowClick={(row) => {
          console.info("[LabTables] row clicked", row);
          setClicked(row);
        }}
        style={{ height: 480 }}
      />
    </Demo>
  );
}

function GearDemo() {
  const rows = useMemo(() => gearCatalogue(1000, new Date()), []);
  const [density, setDensity] = useState<TableDensityName>("comfortable");
  const [sorting, setSorting] = useState<SortingState>([]);
  return (
    <Demo
      title="2 · Gear Catalog (large, virtualized)"
      description="1000 rows · 8 columns · auto-virtualized at >100 rows. Open DevTools → only the visible window of rows is in the DOM. Switch density to feel the row-height shift."
      control={
        <div style={{ display: "flex", gap: 6 }}>
          {DENSITIES.map((name) => (
            <button
              key={name}
              type="button"
              aria-pressed={density === name}
              onClick={() => setDensity(name)}
              style={pillButtonStyle(density === name)}
            >
              {capitalised(name)}
            </button>
          ))}
        </div>
      }
    >
      <div data-testid="gear-table">
        <Table
          data={rows}
          columns={GEAR_COLUMNS}
          getRowId={byId}
          density={density}
          sorting={sorting}
          onSortingChange={setSorting}
          style={{ height: 600 }}
        />
      </div>
    </Demo>
  );
}

function VarietyDemo() {
  const rows = useMemo(() => varietyRows(new Date()), []);
  return (
    <Demo
      title="3 · Cell variety"
      description={
        <>
          20 rows. Every cell renderer from Group 8a is exercised at least once. Rows 5, 12, etc. include null values to confirm EmptyCell
          delegation. Standalone <code>{"<EmptyCell />"}</code> below the table confirms the cell renders outside any column too.
        </>
      }
    >
      <Table data={rows} columns={VARIETY_COLUMNS} getRowId={byId} style={{ height: 640 }} />
      <div style={{ display: "flex", alignItems: "center", gap: "var(--space-3)", fontSize: "var(--text-body)", color: "var(--text-sec)" }}>
        Standalone EmptyCell:
        <div
          style={{
            width: 80,
            height: 80,
            border: "1px dashed var(--border)",
            display: "flex",
            alignItems: "center",
            justifyContent: "center",
          }}
        >
          <EmptyCell />
        </div>
      </div>
    </Demo>
  );
}

function DensityDemo() {
  return (
    <Demo
      title="4 · Density comparison"
      description="Same 8 rows rendered three times. Compact (32px) · Comfortable (40px, default) · Spacious (48px). Cells from Group 8a inherit row height, padding, and font-size from the surrounding Table's DensityContext."
    >
      <div style={{ display: "grid", gridTemplateColumns: "repeat(3, 1fr)", gap: "var(--space-4)" }}>
        {DENSITIES.map((name) => (
          <div key={name} style={{ display: "flex", flexDirection: "column", gap: "var(--space-2)", minWidth: 0 }}>
            <span style={MICRO_LABEL}>{name}</span>
            <Table
              data={DAY_SCHEDULE as (typeof DAY_SCHEDULE)[number][]}
              columns={CALL_COLUMNS}
              getRowId={byId}
              density={name}
              style={{ height: 440 }}
            />
          </div>
        ))}
      </div>
    </Demo>
  );
}

const NOTES: readonly ReactNode[] = [
  <>
    The selection column is injected when <code>enableRowSelection</code> is set.
  </>,
  "Sort indicators render on every sortable header; a header click toggles the sort.",
  <>
    Virtualisation engages above 100 rows automatically; the <code>virtualize</code> prop overrides it.
  </>,
  "The sticky header lives outside the virtualised window, so it survives vertical and horizontal scrolling.",
  <>
    Density flows from the table&apos;s <code>density</code> prop to every nested cell renderer through the density context.
  </>,
  <>
    Column reorder state is wired (<code>columnOrder</code>, <code>onColumnOrderChange</code>); the drag interface comes in Phase 4 on a
    drag-and-drop toolkit.
  </>,
  "Scene-grouped views (Shot List, Callsheets) will compose this table inside per-scene blocks within a SceneList container in Phase 4, when row reordering by drag and drop joins the table as an opt-in capability.",
];

export default function LabTables() {
  return (
    <div style={labStyles.page}>
      <header style={labStyles.header}>
        <BackLink style={{ fontSize: 13 }} />
        <div>
          <h1 style={labStyles.title}>Tables</h1>
          <p style={labStyles.subtitle}>
            Group 8b: the Table primitive on the headless table and virtual-list toolkits, with the Group 8a cell renderers and
            DensityContext.
          </p>
        </div>
        <ThemeToggle />
      </header>
      <main style={labStyles.main}>
        <SmallDemo />
        <GearDemo />
        <VarietyDemo />
        <DensityDemo />
        <section>
          <h2 style={labStyles.sectionTitle}>Notes</h2>
          <div style={labStyles.card}>
            <ul
              style={{ margin: 0, paddingLeft: "var(--space-5)", color: "var(--text-sec)", fontSize: "var(--text-body)", lineHeight: 1.6 }}
            >
              {NOTES.map((note, index) => (
                <li key={index}>{note}</li>
              ))}
            </ul>
          </div>
        </section>
      </main>
    </div>
  );
}
