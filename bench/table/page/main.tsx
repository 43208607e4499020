// The benchmark page: the same rows drawn by the data table (?mode=unified) or by a plain HTML
// table (?mode=plain). It records the time from the render call to the frame after the first
// paint in window.benchFirstRenderMs, and names the scrolling element with data-bench-scroller.
import { useEffect, useLayoutEffect } from "react";
import { createRoot } from "react-dom/client";

import "../../../web/src/styles/base.css";
import { DateCell, NumberCell, StatusCell, TextCell, ToggleCell } from "../../../web/src/components/table/cells";
import { DataTable, type TableColumn } from "../../../web/src/components/table/data";

interface BenchRow {
  id: string;
  name: string;
  scene: number;
  duration: number;
  date: string;
  status: string;
  approved: boolean;
  notes: string;
}

declare global {
  interface Window {
    benchFirstRenderMs?: number;
  }
}

const params = new URLSearchParams(window.location.search);
const mode = params.get("mode") === "plain" ? "plain" : "unified";
const count = Number(params.get("rows") ?? 10_000);
const HEIGHT = 600;
const STATUSES = ["not-started", "in-progress", "completed"];

const rows: BenchRow[] = Array.from({ length: count }, (_, i) => ({
  id: `shot-${i}`,
  name: `Shot ${i}: ${i % 2 ? "close-up" : "wide"} on ${i % 3 ? "the harbour" : "the letter"}`,
  scene: 1 + Math.floor(i / 12),
  duration: (i * 7) % 90,
  date: new Date(Date.UTC(2026, 3, 1 + (i % 60))).toISOString(),
  status: STATUSES[i % 3]!,
  approved: i % 4 === 0,
  notes: `Take ${1 + (i % 5)}, lens ${[24, 35, 50, 85][i % 4]}mm`,
}));

const COLUMNS: TableColumn<BenchRow>[] = [
  { key: "name", header: "Shot", width: 260, value: (row) => row.name, editable: true },
  { key: "scene", header: "Scene", width: 90, value: (row) => row.scene, render: (row) => <NumberCell value={row.scene} format="integer" /> },
  { key: "duration", header: "Length", width: 100, value: (row) => row.duration, render: (row) => <NumberCell value={row.duration} format="duration" unit="s" /> },
  { key: "date", header: "Shoot date", width: 140, value: (row) => row.date, render: (row) => <DateCell value={row.date} /> },
  { key: "status", header: "Status", width: 90, value: (row) => row.status, render: (row) => <StatusCell value={row.status} /> },
  { key: "approved", header: "Approved", width: 100, value: (row) => row.approved, render: (row) => <ToggleCell value={row.approved} /> },
  { key: "notes", header: "Notes", width: 220, value: (row) => row.notes, render: (row) => <TextCell value={row.notes} /> },
];

function PlainTable() {
  return (
    <div data-bench-scroller style={{ height: HEIGHT, overflow: "auto" }}>
      <table style={{ borderCollapse: "collapse", width: "100%" }}>
        <thead style={{ position: "sticky", top: 0, background: "white" }}>
          <tr>
            {COLUMNS.map((column) => (
              <th key={column.key}>{column.header}</th>
            ))}
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id} style={{ height: 40 }}>
              <td>{row.name}</td>
              <td>{row.scene}</td>
              <td>{row.duration} s</td>
              <td>{new Date(row.date).toLocaleDateString(undefined, { month: "short", day: "numeric", year: "numeric" })}</td>
              <td>{row.status}</td>
              <td>{row.approved ? "yes" : "no"}</td>
              <td>{row.notes}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}

function Bench({ startedAt }: { startedAt: number }) {
  useLayoutEffect(() => {
    const grid = document.querySelector("[role='grid']");
    grid?.setAttribute("data-bench-scroller", "");
  }, []);
  useEffect(() => {
    // Two frames: the first runs before the committed rows are painted, the second after.
    requestAnimationFrame(() => requestAnimationFrame(() => (window.benchFirstRenderMs = performance.now() - startedAt)));
  }, [startedAt]);
  return mode === "plain" ? <PlainTable /> : <DataTable aria-label="Bench shots" rows={rows} getRowId={(row) => row.id} columns={COLUMNS} selectable height={HEIGHT} onCellEdit={() => {}} />;
}

const container = document.getElementById("root");
if (!container) throw new Error("The benchmark page has no #root element");
createRoot(container).render(<Bench startedAt={performance.now()} />);
