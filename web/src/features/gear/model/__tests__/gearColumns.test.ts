import { describe, expect, it } from "vitest";

import { completedOrder, DEFAULT_DISPLAY, defaultVisibleColumns, isCustomColumn, orderedColumns } from "../gearColumns";

describe("gear columns", () => {
  it.each([
    [
      DEFAULT_DISPLAY,
      true,
      ["name", "category", "status", "quantity", "urgency", "ownership", "owner_address", "pickup_date", "dropoff_date", "notes"],
    ],
    [DEFAULT_DISPLAY, false, ["name", "category", "status", "quantity", "urgency", "ownership", "pickup_date", "dropoff_date", "notes"]],
    [{ ...DEFAULT_DISPLAY, ownership: false, dates: false }, true, ["name", "category", "status", "quantity", "urgency", "notes"]],
  ])("shows before anything is stored (%j, address %s)", (display, address, keys) => {
    expect(defaultVisibleColumns(display, address)).toEqual(keys);
  });

  it("orders by the stored order, unknown columns after in their own order", () => {
    const columns = orderedColumns([{ key: "cf_case_1", label: "Case" }], ["notes", "cf_case_1", "name"]);
    expect(columns.map((column) => column.key).slice(0, 5)).toEqual(["notes", "cf_case_1", "name", "category", "status"]);
  });

  it("appends missing keys to a stored order", () => {
    expect(completedOrder(["name"], ["name", "notes"])).toEqual(["name", "notes"]);
    expect(completedOrder(["notes", "name"], ["name", "notes"])).toBeNull();
  });

  it.each([
    [{ key: "cf_case_1", label: "Case" }, true],
    [{ key: "name", label: "Name" }, false],
    [{ key: "cf_x" }, false],
    ["cf_x", false],
  ])("%j is a custom column: %s", (value, expected) => expect(isCustomColumn(value)).toBe(expected));
});
