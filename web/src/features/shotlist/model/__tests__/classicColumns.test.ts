import { describe, expect, it } from "vitest";

import {
  appliedClassicColumns,
  CLASSIC_DEFAULT_ORDER,
  CLASSIC_DEFAULT_VISIBLE,
  classicBodyColumns,
  classicColumnWidth,
  reconcileClassicColumns,
  withColumnWidth,
  withoutColumn,
  type ClassicColumnState,
} from "../classicColumns";

const state = (columnOrder: string[], visibleColumns: string[] = columnOrder): ClassicColumnState => ({
  columnWidths: {},
  visibleColumns,
  columnOrder,
});

describe("the classic table's columns", () => {
  it("applies stored lists without the old day column, and the defaults where none is stored", () => {
    expect(appliedClassicColumns({ visibleColumns: ["day", "shot"], columnOrder: ["shot", "day"] })).toEqual(state(["shot"]));
    expect(appliedClassicColumns({})).toEqual({
      columnWidths: {},
      visibleColumns: [...CLASSIC_DEFAULT_VISIBLE],
      columnOrder: [...CLASSIC_DEFAULT_ORDER],
    });
  });

  it("puts a missing built-in column back before the first column that follows it, hidden", () => {
    const order = CLASSIC_DEFAULT_ORDER.filter((key) => key !== "status" && key !== "actions");
    const next = reconcileClassicColumns(state(order, ["shot"]), []);
    expect(next.columnOrder.slice(0, 3)).toEqual(["shot", "status", "description"]);
    expect(next.columnOrder.at(-1)).toBe("actions");
    expect(next.visibleColumns).toEqual(["shot"]);
  });

  it("shows a new custom field's column before actions, once", () => {
    const start = state([...CLASSIC_DEFAULT_ORDER], ["shot", "actions"]);
    const next = reconcileClassicColumns(start, ["f1"]);
    expect(next.columnOrder.slice(-2)).toEqual(["cf_f1", "actions"]);
    expect(next.visibleColumns).toEqual(["shot", "actions", "cf_f1"]);
    // Hidden later, it stays hidden: the column is in the order already.
    const hidden = { ...next, visibleColumns: ["shot", "actions"] };
    expect(reconcileClassicColumns(hidden, ["f1"])).toBe(hidden);
  });

  it("stores widths of at least 80 and forgets a deleted column everywhere", () => {
    const wide = withColumnWidth(state(["shot", "cf_f1"]), "cf_f1", 30.4);
    expect(wide.columnWidths).toEqual({ cf_f1: 80 });
    expect(withoutColumn(wide, "cf_f1")).toEqual(state(["shot"]));
  });

  it("draws shot and description first, actions apart, in the user's order otherwise", () => {
    const columns = state(["type", "description", "actions", "notes", "shot"], ["notes", "type", "shot", "description", "actions"]);
    expect(classicBodyColumns(columns)).toEqual({ pinned: ["shot", "description"], rest: ["type", "notes"] });
  });

  it.each([
    ["shot", undefined, { width: 72, minWidth: 60 }],
    ["status", undefined, { width: 60, minWidth: 50 }],
    ["notes", undefined, { width: 120, minWidth: 80 }],
    ["notes", 240, { width: 240, minWidth: 80 }],
  ])("%s with stored width %s is drawn at %j", (key, stored, expected) => {
    const columns = { ...state([key]), columnWidths: stored === undefined ? {} : { [key]: stored } };
    expect(classicColumnWidth(columns, key)).toEqual(expected);
  });
});
