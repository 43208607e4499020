import type { ColumnDef } from "@tanstack/react-table";
import { fireEvent, render, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import { Table, type TableProps } from "../Table";
import { virtualizationOf } from "../virtualization";

interface Item {
  id: string;
  name: string;
}

const items = (count: number): Item[] =>
  Array.from({ length: count }, (_, n) => ({ id: `i${n}`, name: `Item ${String(n).padStart(4, "0")}` }));
const COLUMNS: ColumnDef<Item>[] = [{ accessorKey: "name", header: "Name", size: 200 }];

function renderTable(props: Partial<TableProps<Item>> & { data: Item[] }) {
  return render(<Table columns={COLUMNS} getRowId={(row) => row.id} style={{ height: 400 }} {...props} />);
}

const bodyRows = () => document.querySelectorAll("[data-row-id]");

describe("virtualizationOf", () => {
  it.each([
    [undefined, 100, false],
    [undefined, 101, true],
    [false, 1000, false],
    [true, 3, true],
    [{ threshold: 10 }, 11, true],
    [{ threshold: 10 }, 10, false],
  ])("virtualize %o with %i rows: %s", (virtualize, rows, on) => {
    expect(virtualizationOf(virtualize, rows, 40).on).toBe(on);
  });

  it("estimates rows at the row height and overscans 8 unless told", () => {
    expect(virtualizationOf(undefined, 5, 32)).toEqual({ on: false, estimateSize: 32, overscan: 8 });
    expect(virtualizationOf({ estimateSize: 50, overscan: 2 }, 5, 32)).toMatchObject({ estimateSize: 50, overscan: 2 });
  });
});

describe("Table", () => {
  it("draws every row up to the threshold and only a window above it", () => {
    const { unmount } = renderTable({ data: items(100) });
    expect(bodyRows()).toHaveLength(100);
    unmount();
    // The document has no layout here: the scroll container reports a 400 px viewport.
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(400);
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(800);
    renderTable({ data: items(101) });
    // Ten rows of 40 px in view and eight more below them.
    expect(bodyRows()).toHaveLength(18);
  });

  it("keeps 1000 rows in the document when virtualisation is off", () => {
    renderTable({ data: items(1000), virtualize: false });
    expect(bodyRows()).toHaveLength(1000);
  });

  it("keeps the selection on the same records when the sort changes", () => {
    const onRowClick = vi.fn();
    renderTable({ data: items(3), enableRowSelection: true, onRowClick });
    fireEvent.click(screen.getByRole("checkbox", { name: "Select row i0" }));
    expect(onRowClick).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("columnheader", { name: /Name/ }));
    fireEvent.click(screen.getByRole("columnheader", { name: /Name/ }));
    expect(screen.getByRole("columnheader", { name: /Name/ })).toHaveAttribute("aria-sort", "descending");
    const order = [...bodyRows()].map((row) => row.getAttribute("data-row-id"));
    expect(order).toEqual(["i2", "i1", "i0"]);
    expect(document.querySelector('[data-row-id="i0"]')).toHaveAttribute("aria-selected", "true");
    expect(document.querySelectorAll("[data-row-selected]")).toHaveLength(1);
  });

  it("marks the header box indeterminate with some rows selected, then selects all", () => {
    renderTable({ data: items(3), enableRowSelection: true });
    fireEvent.click(screen.getByRole("checkbox", { name: "Select row i1" }));
    const all = screen.getByRole("checkbox", { name: "Select all rows" });
    expect(all).toHaveAttribute("data-state", "indeterminate");
    fireEvent.click(all);
    expect(document.querySelectorAll("[data-row-selected]")).toHaveLength(3);
  });

  it("refuses rows the predicate rejects", () => {
    renderTable({ data: items(2), enableRowSelection: (row) => row.original.id !== "i1" });
    expect(screen.getByRole("checkbox", { name: "Select row i1" })).toBeDisabled();
  });

  it("hands the clicked row's record to onRowClick", () => {
    const onRowClick = vi.fn();
    renderTable({ data: items(2), onRowClick });
    fireEvent.click(within(document.querySelector('[data-row-id="i1"]') as HTMLElement).getByText("Item 0001"));
    expect(onRowClick.mock.calls[0]?.[0]).toEqual({ id: "i1", name: "Item 0001" });
  });

  it("shows six skeleton rows while loading, whatever the data", () => {
    renderTable({ data: items(3), loading: true });
    expect(within(screen.getByTestId("table-skeleton")).getAllByRole("row")).toHaveLength(6);
    expect(bodyRows()).toHaveLength(0);
  });

  it("reads No results. without rows or an empty state", () => {
    renderTable({ data: [] });
    expect(screen.getByText("No results.")).toBeInTheDocument();
  });

  it.each([
    ["compact", "32px", "11px"],
    ["comfortable", "40px", "12px"],
    ["spacious", "48px", "13px"],
  ] as const)("%s rows are %s high under a %s header", (density, rowHeight, headerSize) => {
    renderTable({ data: items(1), density });
    expect((bodyRows()[0] as HTMLElement).style.height).toBe(rowHeight);
    expect(screen.getByRole("columnheader", { name: /Name/ }).style.fontSize).toBe(headerSize);
  });
});
