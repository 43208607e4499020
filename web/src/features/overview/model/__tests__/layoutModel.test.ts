import { describe, expect, it } from "vitest";

import { cellSpan, dragOverlaySize } from "../gridGeometry";
import type { LayoutBlock } from "../layoutBlock";
import { batchUpdates, hiddenWidgetTypes, moveBlock, newBlockShape, nextOrderIndex, presetLayout, visibleBlocks } from "../layoutOps";
import { HIDDEN_WIDGET_TYPES } from "@/features/widgets/model/registry";
import { presetSeedBlocks, seedRows } from "../ownerDefault";
import { sandboxBlocks, sandboxDraft } from "../sandboxLayout";

const block = (id: string, orderIndex: number | undefined, extra: Partial<LayoutBlock> = {}): LayoutBlock => ({
  id,
  projectId: "p",
  type: id,
  orderIndex,
  colSpan: 4,
  ...extra,
});
const ids = (blocks: readonly LayoutBlock[] | null) => blocks?.map((b) => b.id) ?? null;

describe("moving a block", () => {
  const abc = [block("c", 2), block("a", 0), block("b", 1)];
  it.each([
    ["a", "c", ["b", "c", "a"]],
    ["c", "a", ["c", "a", "b"]],
    ["b", "c", ["a", "c", "b"]],
    ["a", "a", null],
    ["a", "missing", null],
  ])("%s onto %s gives %o", (active, over, expected) => {
    const next = moveBlock(abc, active, over);
    expect(ids(next)).toEqual(expected);
    if (next) expect(next.map((b) => b.orderIndex)).toEqual([0, 1, 2]);
  });
});

describe("adding a block", () => {
  it.each([
    ["a known widget at its default size", "scene-readiness", {}, { colSpan: 8, rowSpan: 1, slotW: 4, slotH: 2 }],
    ["a known widget with given slots", "tasks", { colSpan: 12, slotW: 4, slotH: 4 }, { colSpan: 12, rowSpan: 2, slotW: 4, slotH: 4 }],
    ["an unknown type", "spacer", { colSpan: 12 }, { colSpan: 12, rowSpan: 1, slotW: 8, slotH: 2 }],
    ["an unknown type with an odd span", "spacer", { colSpan: 5 }, { colSpan: 5, rowSpan: 1, slotW: 4, slotH: 2 }],
  ])("%s", (_name, type, given, shape) => {
    expect(newBlockShape(type, given)).toEqual(shape);
  });

  it("goes after the last block, a block without an order counting as -1", () => {
    expect(nextOrderIndex([])).toBe(0);
    expect(nextOrderIndex([block("a", undefined)])).toBe(0);
    expect(nextOrderIndex([block("a", 3), block("b", 1)])).toBe(4);
  });
});

describe("visible blocks", () => {
  it("leave out hidden types and an alias whose widget is also on the page", () => {
    const hidden = hiddenWidgetTypes((type) => type === "efficiency-trend");
    const blocks = [block("open-tasks", 0), block("tasks", 1), block("budget-burn", 2), block("efficiency-trend", 3), block("spacer", 4)];
    expect(ids(visibleBlocks(blocks, hidden))).toEqual(["tasks", "spacer"]);
    expect(ids(visibleBlocks([block("open-tasks", 0)], hidden))).toEqual(["open-tasks"]);
  });
});

describe("grid geometry", () => {
  it.each([
    [{ slotW: 8, slotH: 2 }, 1, { cols: 1, rows: 2 }],
    [{ slotW: 8, slotH: 2 }, 4, { cols: 4, rows: 2 }],
    [{ colSpan: 6, rowSpan: 1, slotW: null, slotH: null }, 8, { cols: 2, rows: 2 }],
  ])("%o on %i columns spans %o", (slots, columns, span) => {
    expect(cellSpan({ ...block("a", 0), ...slots }, columns)).toEqual(span);
  });

  it("sizes the dragged copy like its cell", () => {
    // 8 columns in 808 px: 94 px per column.
    expect(dragOverlaySize({ ...block("a", 0), slotW: 4, slotH: 4 }, 8, 808)).toEqual({ width: 4 * 94 + 3 * 8, height: 4 * 88 + 3 * 8 });
  });
});

describe("layout writes", () => {
  it("a batch writes every block's place in the list and its size", () => {
    const list = [block("b", 5, { colSpan: 12, rowSpan: 2, slotW: 4, slotH: 4 }), block("a", 9, { colSpan: 6 })];
    expect(batchUpdates(list)).toEqual([
      { id: "b", order_index: 0, col_span: 12, row_span: 2, slot_w: 4, slot_h: 4 },
      { id: "a", order_index: 1, col_span: 6, row_span: 1, slot_w: 2, slot_h: 2 },
    ]);
  });

  it("a preset keeps the title blocks in front and places its blocks after them", () => {
    const shown = [block("tasks", 0), block("project-title", 3), block("project-actions", 5)];
    const { kept, placed } = presetLayout(
      shown,
      [
        { type: "weather", colSpan: 12, rowSpan: 1 },
        { type: "tasks", colSpan: 8 },
      ],
      "p",
    );
    expect(kept.map((b) => [b.type, b.orderIndex])).toEqual([
      ["project-title", 0],
      ["project-actions", 1],
    ]);
    expect(placed.map((b) => [b.type, b.orderIndex, b.colSpan, b.rowSpan, b.slotW, b.slotH])).toEqual([
      ["weather", 2, 12, 1, 8, 2],
      ["tasks", 3, 8, 1, 4, 2],
    ]);
  });
});

describe("the sandbox layout", () => {
  it("reads the draft without title blocks, in order, and writes it back", () => {
    const draft = [
      { type: "tasks", colSpan: 8, orderIndex: 2 },
      { type: "project-title", colSpan: 12 },
      { type: "weather", colSpan: 12, rowSpan: 2, orderIndex: 1, slotW: 3 },
    ];
    const blocks = sandboxBlocks(draft, "p");
    expect(blocks?.map((b) => [b.id, b.orderIndex, b.slotW, b.slotH])).toEqual([
      ["sandbox-weather-0", 1, 3, 4],
      ["sandbox-tasks-1", 2, 4, 2],
    ]);
    expect(sandboxDraft(blocks ?? [])[1]).toEqual({
      type: "tasks",
      colSpan: 8,
      rowSpan: 1,
      orderIndex: 2,
      customTitle: null,
      contentHtml: null,
      textAlign: null,
      slotW: 4,
      slotH: 2,
    });
    expect(sandboxBlocks([], "p")).toBeNull();
  });
});

describe("the owner's layout from the project preset", () => {
  it("takes the preset's widgets in order, without title blocks and hidden types, with the slots of their sizes", () => {
    const preset = [
      { type: "tasks", colSpan: 12, rowSpan: 2, orderIndex: 2 },
      { type: "project-title", colSpan: 12, orderIndex: 0 },
      { type: "budget-burn", colSpan: 4, orderIndex: 1 },
      { type: "weather", colSpan: 4, orderIndex: 1 },
      { colSpan: 4 },
    ];
    const blocks = presetSeedBlocks(preset, HIDDEN_WIDGET_TYPES);
    expect(blocks).toEqual([
      { type: "weather", col_span: 4, row_span: 1 },
      { type: "tasks", col_span: 12, row_span: 2 },
    ]);
    expect(seedRows(blocks).map((row) => [row.type, row.order_index, row.slot_w, row.slot_h])).toEqual([
      ["weather", 0, 2, 2],
      ["tasks", 1, 4, 4],
    ]);
    expect(presetSeedBlocks(null, HIDDEN_WIDGET_TYPES)).toEqual([]);
  });
});
