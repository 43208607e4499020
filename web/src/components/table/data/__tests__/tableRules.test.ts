import { describe, expect, it } from "vitest";

import { compareValues } from "../compareValues";
import { nextCell, type CellPosition, type GridKey } from "../gridNavigation";
import { checkStateOf, pruneSelection, selectRow, toggleAll, type RowSelection, type SelectGesture } from "../rowSelection";

const IDS = ["a", "b", "c", "d", "e"];
const state = (selected: string[], anchor: string | null): RowSelection => ({ selected: new Set(selected), anchor });

describe("selectRow", () => {
  it.each<[string, RowSelection, string, SelectGesture, string[], string | null]>([
    ["a click picks one row", state(["a", "b"], "a"), "c", {}, ["c"], "c"],
    ["Ctrl adds a row", state(["a"], "a"), "c", { toggle: true }, ["a", "c"], "c"],
    ["Ctrl removes a picked row", state(["a", "c"], "c"), "a", { toggle: true }, ["c"], "a"],
    ["Shift adds the run from the anchor down", state(["b"], "b"), "d", { shift: true }, ["b", "c", "d"], "b"],
    ["Shift adds the run from the anchor up", state(["d"], "d"), "b", { shift: true }, ["b", "c", "d"], "d"],
    ["Shift keeps rows picked before", state(["a", "d"], "d"), "e", { shift: true }, ["a", "d", "e"], "d"],
    ["Shift without an anchor is a plain click", state([], null), "c", { shift: true }, ["c"], "c"],
    ["Shift from an anchor that is gone is a plain click", state(["z"], "z"), "c", { shift: true }, ["c"], "c"],
  ])("%s", (_name, before, id, gesture, selected, anchor) => {
    const after = selectRow(before, IDS, id, gesture);
    expect([...after.selected].sort()).toEqual(selected);
    expect(after.anchor).toBe(anchor);
  });
});

describe("select all", () => {
  it.each<[string[], string[], boolean | "indeterminate"]>([
    [[], IDS, false],
    [["b"], IDS, "indeterminate"],
    [IDS, IDS, true],
    [["z"], IDS, false],
    [[], [], false],
  ])("%o of %o is %s", (selected, ids, check) => {
    expect(checkStateOf(new Set(selected), ids)).toBe(check);
  });

  it.each<[string, string[], string[], string[]]>([
    ["selects every row when some are picked", ["a"], IDS, IDS],
    ["clears them when all are picked", IDS, IDS, []],
    ["leaves rows outside the set alone", ["x", "a", "b"], ["a", "b"], ["x"]],
  ])("%s", (_name, selected, ids, expected) => {
    expect([...toggleAll(state(selected, null), ids).selected].sort()).toEqual(expected);
  });

  it("drops rows that left the table and their anchor", () => {
    const pruned = pruneSelection(state(["a", "gone"], "gone"), IDS);
    expect([...pruned.selected]).toEqual(["a"]);
    expect(pruned.anchor).toBeNull();
  });
});

describe("nextCell", () => {
  const shape = { rows: 10, cols: 4, pageSize: 3 };
  it.each<[string, CellPosition, GridKey, CellPosition | null]>([
    ["down", { row: 2, col: 1 }, { key: "ArrowDown" }, { row: 3, col: 1 }],
    ["down stops at the last row", { row: 9, col: 1 }, { key: "ArrowDown" }, { row: 9, col: 1 }],
    ["up stops at the first row", { row: 0, col: 1 }, { key: "ArrowUp" }, { row: 0, col: 1 }],
    ["right stops at the last column", { row: 0, col: 3 }, { key: "ArrowRight" }, { row: 0, col: 3 }],
    ["left", { row: 4, col: 2 }, { key: "ArrowLeft" }, { row: 4, col: 1 }],
    ["Ctrl+down to the last row", { row: 2, col: 1 }, { key: "ArrowDown", ctrl: true }, { row: 9, col: 1 }],
    ["Home to the row's first cell", { row: 5, col: 3 }, { key: "Home" }, { row: 5, col: 0 }],
    ["End to the row's last cell", { row: 5, col: 0 }, { key: "End" }, { row: 5, col: 3 }],
    ["Ctrl+Home to the first cell", { row: 5, col: 3 }, { key: "Home", ctrl: true }, { row: 0, col: 0 }],
    ["Ctrl+End to the last cell", { row: 5, col: 0 }, { key: "End", ctrl: true }, { row: 9, col: 3 }],
    ["Page Down by a page", { row: 1, col: 2 }, { key: "PageDown" }, { row: 4, col: 2 }],
    ["Page Up stops at the top", { row: 1, col: 2 }, { key: "PageUp" }, { row: 0, col: 2 }],
    ["Tab to the next cell", { row: 1, col: 2 }, { key: "Tab" }, { row: 1, col: 3 }],
    ["Tab wraps to the next row", { row: 1, col: 3 }, { key: "Tab" }, { row: 2, col: 0 }],
    ["Tab leaves after the last cell", { row: 9, col: 3 }, { key: "Tab" }, null],
    ["Shift+Tab wraps to the row above", { row: 2, col: 0 }, { key: "Tab", shift: true }, { row: 1, col: 3 }],
    ["Shift+Tab leaves before the first cell", { row: 0, col: 0 }, { key: "Tab", shift: true }, null],
    ["a position past the end is pulled back in", { row: 40, col: 9 }, { key: "ArrowUp" }, { row: 8, col: 3 }],
    ["other keys do not move", { row: 1, col: 1 }, { key: "x" }, null],
  ])("%s", (_name, from, key, to) => {
    expect(nextCell(from, key, shape)).toEqual(to);
  });

  it("does not move in an empty grid", () => {
    expect(nextCell({ row: 0, col: 0 }, { key: "ArrowDown" }, { rows: 0, cols: 3, pageSize: 5 })).toBeNull();
  });
});

describe("compareValues", () => {
  it.each<[Parameters<typeof compareValues>[0], Parameters<typeof compareValues>[1], number]>([
    [2, 10, -1],
    [10, 2, 1],
    [3, 3, 0],
    ["Shot 2", "Shot 10", -1],
    ["apple", "Banana", -1],
    ["alpha", "ALPHA", 0],
    [false, true, -1],
    [new Date("2026-01-02"), new Date("2026-01-01"), 1],
  ])("%o against %o", (a, b, sign) => {
    expect(Math.sign(compareValues(a, b))).toBe(sign);
  });
});
