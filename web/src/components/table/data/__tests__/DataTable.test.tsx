import { act, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";

import { NumberCell } from "../../cells/NumberCell";
import { DataTable, type DataTableProps } from "../DataTable";
import type { TableColumn } from "../tableColumns";

interface Shot {
  id: string;
  name: string;
  duration: number | null;
}

const SHOTS: Shot[] = [
  { id: "s1", name: "Wide", duration: 12 },
  { id: "s2", name: "Close-up", duration: null },
  { id: "s3", name: "Insert", duration: 4 },
  { id: "s4", name: "Two shot", duration: 30 },
];

const COLUMNS: TableColumn<Shot>[] = [
  { key: "name", header: "Name", width: 200, value: (shot) => shot.name, editable: true },
  {
    key: "duration",
    header: "Duration",
    width: 120,
    value: (shot) => shot.duration,
    render: (shot) => <NumberCell value={shot.duration} />,
  },
];

// The virtual list reads the viewport's size from layout, which the test document has none of.
const sizes = { clientHeight: 400, clientWidth: 800 };
const saved = Object.fromEntries(Object.keys(sizes).map((key) => [key, Object.getOwnPropertyDescriptor(Element.prototype, key)]));
beforeAll(() => {
  for (const [key, value] of Object.entries(sizes)) Object.defineProperty(Element.prototype, key, { configurable: true, get: () => value });
});
afterAll(() => {
  for (const [key, descriptor] of Object.entries(saved)) if (descriptor) Object.defineProperty(Element.prototype, key, descriptor);
});

function renderTable(props: Partial<DataTableProps<Shot>> = {}) {
  return render(<DataTable aria-label="Shots" rows={SHOTS} getRowId={(shot) => shot.id} columns={COLUMNS} {...props} />);
}

const names = () =>
  screen
    .getAllByRole("row")
    .slice(1)
    .map((row) => within(row).getAllByRole("gridcell")[0]!.textContent);
const cell = (row: number, col: number) => document.querySelector<HTMLElement>(`[data-cell-id="${row}:${col}"]`)!;
const rowOf = (name: string) => screen.getByText(name).closest<HTMLElement>("[role='row']")!;

describe("sorting", () => {
  it.each([
    [1, "ascending", ["Close-up", "Insert", "Two shot", "Wide"]],
    [2, "descending", ["Wide", "Two shot", "Insert", "Close-up"]],
    [3, "none", ["Wide", "Close-up", "Insert", "Two shot"]],
  ])("a heading clicked %d times sorts %s", (clicks, ariaSort, order) => {
    renderTable();
    const heading = screen.getByRole("columnheader", { name: "Name" });
    for (let i = 0; i < clicks; i++) fireEvent.click(heading);
    expect(heading).toHaveAttribute("aria-sort", ariaSort);
    expect(names()).toEqual(order);
  });

  it.each([
    [1, ["Insert", "Wide", "Two shot", "Close-up"]],
    [2, ["Two shot", "Wide", "Insert", "Close-up"]],
  ])("keeps missing values last after %d clicks", (clicks, order) => {
    renderTable();
    for (let i = 0; i < clicks; i++) fireEvent.click(screen.getByRole("columnheader", { name: "Duration" }));
    expect(names()).toEqual(order);
  });

  it("sorts from the keyboard and tells the page", () => {
    const onSortingChange = vi.fn();
    renderTable({ onSortingChange });
    fireEvent.keyDown(screen.getByRole("columnheader", { name: "Duration" }), { key: "Enter" });
    expect(onSortingChange).toHaveBeenLastCalledWith([{ id: "duration", desc: false }]);
  });
});

describe("selection", () => {
  const selectedNames = () =>
    screen
      .getAllByRole("row")
      .filter((row) => row.getAttribute("aria-selected") === "true")
      .map((row) => within(row).getAllByRole("gridcell")[0]!.textContent);

  it.each<[string, [string, { shiftKey?: boolean; ctrlKey?: boolean; metaKey?: boolean }][], string[]]>([
    ["a click picks one row", [["Insert", {}]], ["Insert"]],
    [
      "a second click moves the pick",
      [
        ["Insert", {}],
        ["Wide", {}],
      ],
      ["Wide"],
    ],
    [
      "Shift picks the run",
      [
        ["Close-up", {}],
        ["Two shot", { shiftKey: true }],
      ],
      ["Close-up", "Insert", "Two shot"],
    ],
    [
      "Ctrl adds one",
      [
        ["Wide", {}],
        ["Insert", { ctrlKey: true }],
      ],
      ["Wide", "Insert"],
    ],
    [
      "Cmd removes one",
      [
        ["Wide", {}],
        ["Insert", { metaKey: true }],
        ["Wide", { metaKey: true }],
      ],
      ["Insert"],
    ],
  ])("%s", (_name, clicks, expected) => {
    const onSelectionChange = vi.fn();
    renderTable({ selectable: true, onSelectionChange });
    for (const [name, modifiers] of clicks) fireEvent.click(rowOf(name), modifiers);
    expect(selectedNames()).toEqual(expected);
    expect([...onSelectionChange.mock.lastCall![0]].length).toBe(expected.length);
  });

  it("picks the run in sorted order", () => {
    renderTable({ selectable: true });
    fireEvent.click(screen.getByRole("columnheader", { name: "Name" }));
    fireEvent.click(rowOf("Close-up"));
    fireEvent.click(rowOf("Two shot"), { shiftKey: true });
    expect(selectedNames()).toEqual(["Close-up", "Insert", "Two shot"]);
  });

  it("selects all, shows some as mixed, and clears all", () => {
    renderTable({ selectable: true });
    const all = screen.getByRole("checkbox", { name: "Select all rows" });
    fireEvent.click(all);
    expect(selectedNames()).toHaveLength(4);
    fireEvent.click(within(rowOf("Wide")).getByRole("checkbox", { name: "Select row" }));
    expect(all).toHaveAttribute("aria-checked", "mixed");
    fireEvent.click(all);
    expect(selectedNames()).toHaveLength(4);
    fireEvent.click(all);
    expect(selectedNames()).toEqual([]);
  });

  it.each([
    ["Space picks the active row", [{ key: " " }], ["Wide"]],
    [
      "Shift+Space after moving picks the run",
      [{ key: " " }, { key: "ArrowDown" }, { key: "ArrowDown" }, { key: " ", shiftKey: true }],
      ["Wide", "Close-up", "Insert"],
    ],
    ["Ctrl+A picks every row", [{ key: "a", ctrlKey: true }], ["Wide", "Close-up", "Insert", "Two shot"]],
    ["Escape clears", [{ key: "a", ctrlKey: true }, { key: "Escape" }], []],
  ])("%s", (_name, keys, expected) => {
    renderTable({ selectable: true });
    for (const key of keys) fireEvent.keyDown(document.activeElement?.closest("[data-cell-id]") ?? cell(0, 0), key);
    expect(selectedNames()).toEqual(expected);
  });
});

describe("keyboard movement", () => {
  it.each([
    ["ArrowDown", "1:0", [{ key: "ArrowDown" }]],
    ["ArrowRight then ArrowDown twice", "2:1", [{ key: "ArrowRight" }, { key: "ArrowDown" }, { key: "ArrowDown" }]],
    ["Ctrl+End", "3:1", [{ key: "End", ctrlKey: true }]],
    ["ArrowUp at the top", "0:0", [{ key: "ArrowUp" }]],
  ])("%s moves the focus to cell %s", (_name, id, keys) => {
    renderTable();
    cell(0, 0).focus();
    for (const key of keys) fireEvent.keyDown(document.activeElement!, key);
    expect(document.activeElement).toBe(document.querySelector(`[data-cell-id="${id}"]`));
    expect(document.activeElement).toHaveAttribute("tabindex", "0");
  });
});

describe("inline editing", () => {
  it.each([
    ["Enter keeps the typed text", "{Enter}{Control>}a{/Control}Master{Enter}", "Master"],
    ["Escape throws it away", "{Enter}Master{Escape}", null],
    ["typing starts an edit from the typed key", "XY{Enter}", "XY"],
    ["an unchanged text is no edit", "{F2}{Enter}", null],
  ])("%s", async (_name, keys, committed) => {
    const onCellEdit = vi.fn();
    renderTable({ onCellEdit });
    const user = userEvent.setup();
    act(() => cell(0, 0).focus());
    await user.keyboard(keys);
    if (committed === null) expect(onCellEdit).not.toHaveBeenCalled();
    else expect(onCellEdit).toHaveBeenCalledWith("s1", "name", committed);
    expect(screen.queryByRole("textbox")).toBeNull();
    expect(document.activeElement).toBe(cell(0, 0));
  });

  it("Tab keeps the text and moves to the next cell", async () => {
    const onCellEdit = vi.fn();
    renderTable({ onCellEdit });
    const user = userEvent.setup();
    await user.dblClick(screen.getByText("Insert"));
    const field = screen.getByRole("textbox", { name: "Name" });
    await user.clear(field);
    await user.type(field, "Insert B{Tab}");
    expect(onCellEdit).toHaveBeenCalledWith("s3", "name", "Insert B");
    expect(document.activeElement).toBe(cell(2, 1));
  });

  it("does not edit a column that is not editable", async () => {
    renderTable({ onCellEdit: vi.fn() });
    act(() => cell(0, 1).focus());
    await userEvent.setup().keyboard("{Enter}");
    expect(screen.queryByRole("textbox")).toBeNull();
  });
});

describe("large tables", () => {
  it("draws only the rows in and near the viewport", () => {
    const rows = Array.from({ length: 5000 }, (_, i) => ({ id: `r${i}`, name: `Shot ${i}`, duration: i }));
    render(<DataTable aria-label="Shots" rows={rows} getRowId={(shot) => shot.id} columns={COLUMNS} height={400} />);
    const drawn = screen.getAllByRole("row").length - 1;
    expect(drawn).toBeGreaterThan(5);
    expect(drawn).toBeLessThan(40);
    expect(screen.getByRole("grid")).toHaveAttribute("aria-rowcount", "5001");
  });

  it("keeps the row being edited drawn while it is scrolled away", async () => {
    const rows = Array.from({ length: 5000 }, (_, i) => ({ id: `r${i}`, name: `Shot ${i}`, duration: i }));
    render(<DataTable aria-label="Shots" rows={rows} getRowId={(shot) => shot.id} columns={COLUMNS} height={400} onCellEdit={vi.fn()} />);
    act(() => cell(0, 0).focus());
    await userEvent.setup().keyboard("{Enter}Kept");
    const grid = screen.getByRole("grid");
    act(() => {
      grid.scrollTop = 100_000;
      fireEvent.scroll(grid);
    });
    expect(screen.getByText("Shot 2500")).toBeInTheDocument();
    expect(screen.getByRole("textbox", { name: "Name" })).toHaveValue("Kept");
  });
});

describe("groups", () => {
  it("collapses a group and selects all of its rows", () => {
    renderTable({
      selectable: true,
      groupBy: (shot) => ((shot.duration ?? 0) > 10 ? { id: "long", title: "Long" } : { id: "short", title: "Short" }),
    });
    fireEvent.click(screen.getAllByRole("checkbox", { name: "Select all rows in this group" })[0]!);
    expect(rowOf("Wide")).toHaveAttribute("aria-selected", "true");
    expect(rowOf("Two shot")).toHaveAttribute("aria-selected", "true");
    expect(rowOf("Insert")).not.toHaveAttribute("aria-selected");
    fireEvent.click(screen.getAllByRole("button", { name: "Collapse group" })[0]!);
    expect(screen.queryByText("Wide")).toBeNull();
    expect(screen.getByText("Insert")).toBeInTheDocument();
  });
});
