import { describe, expect, it } from "vitest";

import {
  getWidgetDefinition,
  getWidgetsInCategory,
  HIDDEN_WIDGET_TYPES,
  KNOWN_WIDGET_TYPES,
  WIDGET_REGISTRY,
  widgetDependentPage,
  widgetPageLabel,
  widgetPagePath,
} from "../registry";
import { firstSupportedSize, sizeFromSlots, sizeFromSpan, slotsOfBlock } from "../sizes";

describe("widget registry", () => {
  it("holds 28 widgets, two of them hidden, and knows the open-tasks alias", () => {
    expect(WIDGET_REGISTRY).toHaveLength(28);
    expect([...HIDDEN_WIDGET_TYPES]).toEqual(["budget-burn", "budget-vs-plan"]);
    expect(KNOWN_WIDGET_TYPES.size).toBe(29);
    expect(getWidgetDefinition("open-tasks")?.title).toBe("Tasks");
  });

  it.each([
    ["shot-completion", "/project/p1/shotlist", "Shot list"],
    ["efficiency-trend", "/project/p1/set-view", "Set view"],
    ["call-sheet", "/project/p1/callsheets", "Callsheets"],
    ["tasks", null, null],
    ["open-tasks", null, null],
    ["budget-burn", null, null],
    ["no-such-widget", null, null],
  ])("%s opens %s", (type, path, label) => {
    expect(widgetPagePath(type, "p1")).toBe(path);
    expect(widgetPageLabel(type)).toBe(label);
  });

  it.each([
    ["budget-vs-plan", "finance"],
    ["efficiency-trend", "set-view"],
    ["shot-completion", null],
    ["no-such-widget", null],
  ])("%s depends on page %s", (type, page) => {
    expect(widgetDependentPage(type)).toBe(page);
  });

  it("lists a category's widgets in registry order", () => {
    expect(getWidgetsInCategory("focus").map((d) => d.widget_type)).toEqual(["scene-breakdown", "call-sheet", "script-page"]);
    expect(getWidgetsInCategory("nope")).toEqual([]);
  });
});

describe("sizes", () => {
  it.each([
    [12, 1, "full"],
    [12, 2, "large"],
    [6, 2, "tall"],
    [8, 1, "wide"],
    [6, 1, "square"],
    [4, 0, "square"],
  ])("span %i x %i is %s", (col, row, size) => {
    expect(sizeFromSpan(col, row)).toBe(size);
  });

  it.each([
    [
      { colSpan: 4, slotW: 3, slotH: 3 },
      { slotW: 3, slotH: 3 },
    ],
    [
      { colSpan: 12, rowSpan: 1, slotW: null, slotH: 2 },
      { slotW: 8, slotH: 2 },
    ],
    [
      { colSpan: 8, slotW: 0, slotH: 0 },
      { slotW: 4, slotH: 2 },
    ],
    [
      { colSpan: 6, rowSpan: 1 },
      { slotW: 2, slotH: 2 },
    ],
    [
      { colSpan: 0, rowSpan: 0, slotW: Number.NaN, slotH: 2 },
      { slotW: 2, slotH: 2 },
    ],
  ])("slots of %o are %o", (block, slots) => {
    expect(slotsOfBlock(block)).toEqual(slots);
  });

  it("finds a size only for exact slots and picks the first supported size in canonical order", () => {
    expect(sizeFromSlots(3, 3)).toBeNull();
    expect(sizeFromSlots(4, 4)).toBe("large");
    expect(firstSupportedSize(getWidgetDefinition("scene-breakdown")!)).toBe("wide");
  });
});
