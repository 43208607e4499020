import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";

import type { CallsheetLayout } from "../../model/layout";
import { useLayoutEditing } from "../useLayoutEditing";

const sheet = (...pages: string[][]): CallsheetLayout => ({
  version: 1,
  pageSize: "letter",
  pageOrientation: "portrait",
  globalConfig: {},
  pages: pages.map((blocks, index) => ({
    id: `p${index + 1}`,
    blocks: blocks.map((entry) => {
      const [type, id] = entry.split(":") as [string, string];
      return { id, type, config: {} };
    }),
  })),
});

const shape = (layout: CallsheetLayout | undefined) => layout?.pages.map((page) => page.blocks.map((block) => block.type));

function editing(layout: CallsheetLayout | null, selectedBlockId: string | null = null) {
  const updateLayout = vi.fn<(layout: CallsheetLayout) => void>();
  const setSelectedBlockId = vi.fn<(id: string | null) => void>();
  const { result } = renderHook(() => useLayoutEditing({ layout, updateLayout, selectedBlockId, setSelectedBlockId }));
  return { ops: result.current, updateLayout, setSelectedBlockId };
}

describe("the editor's layout operations", () => {
  it.each([
    ["duplicating a singleton crew list", (ops: ReturnType<typeof editing>["ops"]) => ops.onDuplicateBlock("c")],
    ["adding a second header", (ops: ReturnType<typeof editing>["ops"]) => ops.onAddBlock("header")],
    ["moving the first block up", (ops: ReturnType<typeof editing>["ops"]) => ops.onMoveBlockOnPage("p1", "h", "up")],
    ["moving a block of page 1 to the previous page", (ops: ReturnType<typeof editing>["ops"]) => ops.onMoveBlockToPage("c", "previous")],
  ])("%s writes nothing and keeps the selection", (_, act) => {
    const { ops, updateLayout, setSelectedBlockId } = editing(sheet(["header:h", "crew_list:c"]));
    act(ops);
    expect(updateLayout).not.toHaveBeenCalled();
    expect(setSelectedBlockId).not.toHaveBeenCalled();
  });

  it("moves a block of the last page to a new page of its own", () => {
    const { ops, updateLayout } = editing(sheet(["header:h", "crew_list:c"]));
    ops.onMoveBlockToPage("c", "next");
    expect(shape(updateLayout.mock.calls[0]?.[0])).toEqual([["header"], ["crew_list"]]);
  });

  it("selects an added or duplicated block and clears the selection of a deleted one", () => {
    const { ops, updateLayout, setSelectedBlockId } = editing(sheet(["header:h", "divider:d"]), "d");
    ops.onDuplicateBlock("d");
    const copy = updateLayout.mock.calls[0]?.[0].pages[0]?.blocks[2];
    expect(copy?.type).toBe("divider");
    expect(setSelectedBlockId).toHaveBeenLastCalledWith(copy?.id);
    ops.onAddBlock("meals");
    expect(setSelectedBlockId).toHaveBeenLastCalledWith(updateLayout.mock.calls[1]?.[0].pages[0]?.blocks[3]?.id);
    ops.onDeleteBlock("p1", "d");
    expect(setSelectedBlockId).toHaveBeenLastCalledWith(null);
  });

  it("builds each operation on the one before it within one event", () => {
    const { ops, updateLayout } = editing(sheet(["header:h", "divider:a", "divider:b"]));
    act(() => {
      ops.onToggleBlockHidden("a");
      ops.onMoveBlockOnPage("p1", "a", "down");
    });
    const last = updateLayout.mock.calls[1]?.[0];
    expect(last?.pages[0]?.blocks.map((block) => [block.id, block.config.hidden])).toEqual([
      ["h", undefined],
      ["b", undefined],
      ["a", true],
    ]);
  });

  it("does nothing before the layout has loaded", () => {
    const { ops, updateLayout } = editing(null);
    ops.onAddBlock("meals");
    expect(updateLayout).not.toHaveBeenCalled();
  });
});
