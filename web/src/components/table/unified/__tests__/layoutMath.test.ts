import { describe, expect, it } from "vitest";

import { columnMenuEntries } from "../columnMenu";
import { computeTableLayout, type LayoutMode, type UnifiedColumn } from "../gridTemplate";
import { measureHorizontalScroll, NO_HORIZONTAL_OVERFLOW, scrollStepPx } from "../horizontalScroll";

describe("computeTableLayout", () => {
  it.each<[string, UnifiedColumn[], Record<string, number>, LayoutMode, string]>([
    [
      "a narrow column takes the minimum and its header's width in fit",
      [{ key: "a", width: 50 }],
      { a: 120 },
      "fit",
      "minmax(120px, 80fr)",
    ],
    ["the same in squeeze", [{ key: "a", width: 50 }], { a: 120 }, "squeeze", "minmax(120px, 80fr)"],
    ["the same exactly in scroll", [{ key: "a", width: 50 }], { a: 120 }, "scroll", "120px"],
    [
      "fit never shrinks below the stored width",
      [
        { key: "a", width: 100 },
        { key: "b", width: 300 },
      ],
      {},
      "fit",
      "minmax(100px, 100fr) minmax(300px, 300fr)",
    ],
    ["squeeze shrinks down to the header", [{ key: "a", width: 200 }], { a: 90 }, "squeeze", "minmax(90px, 200fr)"],
    ...(["fit", "scroll", "squeeze"] as const).map((mode): [string, UnifiedColumn[], Record<string, number>, LayoutMode, string] => [
      `a fixed column ignores its header in ${mode}`,
      [{ key: "check", width: 44, minWidth: 44, fixed: true }],
      { check: 90 },
      mode,
      "44px",
    ]),
    ...(["fit", "scroll", "squeeze"] as const).map((mode): [string, UnifiedColumn[], Record<string, number>, LayoutMode, string] => [
      `a fixed column narrower than the default minimum keeps its width in ${mode}`,
      [{ key: "check", width: 32, fixed: true }],
      {},
      mode,
      "32px",
    ]),
    ["a column without width is flexible from its header", [{ key: "a" }], { a: 130 }, "fit", "minmax(130px, 120fr)"],
    ["a track text is kept", [{ key: "a", width: "1fr" }], {}, "scroll", "1fr"],
  ])("%s", (_name, columns, headers, mode, template) => {
    expect(computeTableLayout(columns, headers, mode).gridTemplateColumns).toBe(template);
  });

  it("gives left-frozen columns their running offsets and lists right-frozen ones", () => {
    const layout = computeTableLayout(
      [
        { key: "check", width: 44, minWidth: 44, fixed: true, frozen: "left" },
        { key: "name", width: 200, frozen: "left" },
        { key: "notes" },
        { key: "menu", width: 80, frozen: "right" },
      ],
      {},
      "fit",
    );
    expect(layout.frozenOffsets).toEqual({ check: 0, name: 44 });
    expect(layout.frozenRightKeys).toEqual(["menu"]);
    expect(layout.columnWidths).toEqual({ check: 44, name: 200, menu: 80 });
  });

  it("offsets the frozen columns after a narrow fixed one by its own width", () => {
    const layout = computeTableLayout(
      [
        { key: "drag", width: 24, fixed: true, frozen: "left" },
        { key: "check", width: 40, fixed: true, frozen: "left" },
        { key: "name", width: 200, frozen: "left" },
      ],
      {},
      "scroll",
    );
    expect(layout.gridTemplateColumns).toBe("24px 40px 200px");
    expect(layout.frozenOffsets).toEqual({ drag: 0, check: 24, name: 64 });
    expect(layout.columnWidths).toEqual({ drag: 24, check: 40, name: 200 });
  });
});

describe("horizontal overflow", () => {
  it.each([
    [{ scrollWidth: 500, clientWidth: 500, scrollLeft: 0 }, NO_HORIZONTAL_OVERFLOW],
    [{ scrollWidth: 501, clientWidth: 500, scrollLeft: 0 }, NO_HORIZONTAL_OVERFLOW],
    [
      { scrollWidth: 900, clientWidth: 500, scrollLeft: 0 },
      { overflows: true, canScrollLeft: false, canScrollRight: true },
    ],
    [
      { scrollWidth: 900, clientWidth: 500, scrollLeft: 200 },
      { overflows: true, canScrollLeft: true, canScrollRight: true },
    ],
    [
      { scrollWidth: 900, clientWidth: 500, scrollLeft: 399.5 },
      { overflows: true, canScrollLeft: true, canScrollRight: false },
    ],
  ])("measures %o", (metrics, expected) => {
    expect(measureHorizontalScroll(metrics)).toEqual(expected);
  });

  it.each([
    [1000, -1, -850],
    [1000, 1, 850],
    [1, 1, 1],
  ] as const)("steps %d px wide in direction %d by %d", (width, direction, step) => {
    expect(scrollStepPx(width, direction)).toBe(step);
  });
});

describe("columnMenuEntries", () => {
  const all = { canAdd: true, canHide: true, canReset: true, canDelete: true, hasExtras: false };
  it.each([
    ["a built-in column offers no delete", { ...all, colKey: "status" }, ["add", "hide", "reset"]],
    ["a custom field adds a separator and delete", { ...all, colKey: "cf_mood" }, ["add", "hide", "reset", "separator", "delete"]],
    [
      "extras follow a separator after hide or reset",
      { ...all, colKey: "status", canAdd: false, hasExtras: true },
      ["hide", "reset", "separator", "extras"],
    ],
    [
      "extras alone get no separator",
      { colKey: "status", canAdd: false, canHide: false, canReset: false, canDelete: false, hasExtras: true },
      ["extras"],
    ],
    [
      "delete alone gets no separator",
      { colKey: "cf_x", canAdd: false, canHide: false, canReset: false, canDelete: true, hasExtras: false },
      ["delete"],
    ],
    [
      "nothing offered, no menu",
      { colKey: "cf_x", canAdd: false, canHide: false, canReset: false, canDelete: false, hasExtras: false },
      [],
    ],
  ])("%s", (_name, offer, entries) => {
    expect(columnMenuEntries(offer)).toEqual(entries);
  });
});
