// The editor's layout operations, shared by the document's block menus and the block library:
// each builds the next layout from the current one and hands it on; an operation that changes
// nothing writes nothing. Adding, duplicating and deleting move the selection with the block.
import { useMemo, useRef } from "react";

import type { BlockConfig, CallsheetLayout } from "../model/layout";
import {
  addBlock,
  deleteBlock,
  duplicateBlock,
  moveBlockOnPage,
  moveBlockToPage,
  reorderBlocks,
  replaceBlockConfig,
  toggleBlockHidden,
  type LayoutChange,
} from "../model/layoutOperations";

export interface LayoutEditingInput {
  layout: CallsheetLayout | null;
  updateLayout: (layout: CallsheetLayout) => void;
  selectedBlockId: string | null;
  setSelectedBlockId: (blockId: string | null) => void;
}

export function useLayoutEditing(input: LayoutEditingInput) {
  // Read at call time, so two operations in one event build on each other.
  const latest = useRef(input);
  latest.current = input;
  return useMemo(() => {
    const apply = (operation: (layout: CallsheetLayout) => CallsheetLayout | LayoutChange) => {
      const { layout, updateLayout, setSelectedBlockId } = latest.current;
      if (!layout) return;
      const result = operation(layout);
      const change: LayoutChange = "pages" in result ? { layout: result } : result;
      if (change.layout !== layout) {
        latest.current = { ...latest.current, layout: change.layout };
        updateLayout(change.layout);
      }
      if (change.select !== undefined) setSelectedBlockId(change.select);
    };
    const setConfig = (blockId: string, config: BlockConfig) => apply((layout) => replaceBlockConfig(layout, blockId, config));
    return {
      onAddBlock: (kind: string) => apply((layout) => addBlock(layout, kind)),
      onMoveBlockOnPage: (_pageId: string, blockId: string, direction: "up" | "down") =>
        apply((layout) => moveBlockOnPage(layout, blockId, direction)),
      onMoveBlockToPage: (blockId: string, direction: "previous" | "next") =>
        apply((layout) => moveBlockToPage(layout, blockId, direction)),
      onDuplicateBlock: (blockId: string) => apply((layout) => duplicateBlock(layout, blockId)),
      onDeleteBlock: (_pageId: string, blockId: string) => apply((layout) => deleteBlock(layout, blockId, latest.current.selectedBlockId)),
      onConfigChange: (_pageId: string, blockId: string, config: BlockConfig) => setConfig(blockId, config),
      onUpdateBlockConfig: setConfig,
      onToggleBlockHidden: (blockId: string) => apply((layout) => toggleBlockHidden(layout, blockId)),
      onReorderBlocks: (orderedIds: string[]) => apply((layout) => reorderBlocks(layout, orderedIds)),
    };
  }, []);
}
