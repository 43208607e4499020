import { describe, expect, it } from "vitest";

import { GEAR_TABLE_DEFINITION } from "../gearTableDefinition";

const byKey = (key: string) => GEAR_TABLE_DEFINITION.columns.find((column) => column.key === key);

describe("the redesigned gear table", () => {
  it.each([
    // key, min, default: inner widths plus 34 px of padding, plus 24 px for sortable columns
    ["name", 218, 298],
    ["status", 118, 134],
    ["urgency", 162, 178],
    ["actions", 72, 72],
  ])("%s is %i to %i px", (key, min, width) => {
    expect([byKey(key)?.minWidth, byKey(key)?.defaultWidth]).toEqual([min, width]);
  });

  it("shows every column by default, notes taking spare room first", () => {
    expect(GEAR_TABLE_DEFINITION.defaultVisible).toHaveLength(11);
    expect(GEAR_TABLE_DEFINITION.flexOrder).toEqual(["notes", "name"]);
  });
});
