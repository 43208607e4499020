import { describe, expect, it } from "vitest";

import { ACTIONS_COLUMN_KEY, SHOT_TABLE_DEFINITION as SHOT } from "../tableDefinition";
import { computeTableGeometry } from "../tableGeometry";
import { defaultTableLayout, normaliseTableLayout, toggleColumn } from "../tableLayout";

const ALL_KEYS = SHOT.columns.map((c) => c.key);

describe("normalising a stored layout", () => {
  it.each([
    ["nothing stored", null, [], ALL_KEYS],
    [
      "an order without status puts it back after shot",
      { columnOrder: ["description", "shot", "type"] },
      [],
      ["description", "shot", "status", "type", ...ALL_KEYS.slice(4)],
    ],
    [
      "unknown keys, duplicates and a misplaced actions column are dropped",
      { columnOrder: ["actions", "ghost", "notes", "notes", "shot"] },
      [],
      [
        "notes",
        "shot",
        "description",
        "status",
        "type",
        "angle",
        "move",
        "lens",
        "cast",
        "duration",
        "camera",
        "frame_rate",
        "aspect_ratio",
        "sound",
        "vfx",
        "image",
        ACTIONS_COLUMN_KEY,
      ],
    ],
    [
      "custom-field columns are appended before actions",
      { columnOrder: ["shot"] },
      ["cf_1"],
      [...ALL_KEYS.slice(0, -1), "cf_1", ACTIONS_COLUMN_KEY],
    ],
    ["an order that is not a list reads as absent", { columnOrder: "shot" }, [], ALL_KEYS],
  ])("%s", (_name, stored, extra, order) => {
    expect(normaliseTableLayout(SHOT, stored, extra).columnOrder).toEqual(order);
  });

  it("keeps known visible keys, drops archived fields and always shows actions last", () => {
    const layout = normaliseTableLayout(SHOT, { visibleColumns: ["actions", "shot", "cf_gone", 4, "cf_1"] }, ["cf_1"]);
    expect(layout.visibleColumns).toEqual(["shot", "cf_1", ACTIONS_COLUMN_KEY]);
  });

  it("clamps stored widths and drops widths of the wrong type", () => {
    const layout = normaliseTableLayout(SHOT, { columnWidths: { notes: 5000, type: "wide", shot: 90.6, ghost: 100 } });
    expect(layout.columnWidths).toEqual({ notes: 1600, shot: 91 });
  });

  it("toggling shows a hidden column just before actions and never hides actions", () => {
    const visible = defaultTableLayout(SHOT).visibleColumns;
    expect(toggleColumn(visible, "notes").slice(-2)).toEqual(["notes", ACTIONS_COLUMN_KEY]);
    expect(toggleColumn(visible, ACTIONS_COLUMN_KEY)).toEqual(visible);
    expect(toggleColumn(visible, "type")).not.toContain("type");
  });
});

describe("table geometry", () => {
  const layout = defaultTableLayout(SHOT);

  it("draws the default layout with description taking the spare width", () => {
    const geometry = computeTableGeometry(SHOT, layout.visibleColumns, layout.columnOrder, {});
    expect(geometry.columns).toEqual([
      "shot",
      "description",
      "type",
      "angle",
      "move",
      "lens",
      "cast",
      "sound",
      "image",
      ACTIONS_COLUMN_KEY,
    ]);
    expect(geometry.template).toBe("72px 82px minmax(391px, 1fr) 117px 133px 133px 157px 134px 92px 120px 44px");
    expect(geometry.frozenLeft).toEqual({ __rail: 0, shot: 72, description: 154 });
    expect(geometry.totalWidth).toBe(72 + 82 + 391 + 117 + 133 + 133 + 157 + 134 + 92 + 120 + 44);
  });

  it.each([
    ["notes flexes without description", ["shot", "type", "notes", ACTIONS_COLUMN_KEY], "notes"],
    ["else the last unpinned column", ["shot", "type", "angle", ACTIONS_COLUMN_KEY], "angle"],
    ["else the first shown column", ["shot", ACTIONS_COLUMN_KEY], "shot"],
  ])("%s", (_name, visible, flex) => {
    expect(computeTableGeometry(SHOT, visible, layout.columnOrder, {}).flexKey).toBe(flex);
  });

  it("caps pinned columns so the scrolling part and the actions column stay in view", () => {
    const geometry = computeTableGeometry(SHOT, layout.visibleColumns, layout.columnOrder, {}, 700);
    expect(geometry.ceilings.description).toBe(382);
    expect(geometry.template.startsWith("72px 82px minmax(382px, 1fr)")).toBe(true);
    expect(computeTableGeometry(SHOT, layout.visibleColumns, layout.columnOrder, {}, 0).ceilings).toEqual({});
  });
});
