// One block of the editor's sheet: selectable with a click (a second click clears), with the
// block menu on a right click, and drawn dimmed without its body while hidden.
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";

import { isBlockHidden, type CallsheetBlock } from "../../model/layout";
import { BlockHiddenContext } from "./blockHidden";
import { BlockContextMenu, type BlockMenuActions, type BlockPlace } from "./BlockContextMenu";

export interface BlockFrameProps {
  block: CallsheetBlock;
  selected: boolean;
  onSelect: (blockId: string | null) => void;
  place: BlockPlace;
  actions: BlockMenuActions;
  children: ReactNode;
}

export function BlockFrame({ block, selected, onSelect, place, actions, children }: BlockFrameProps) {
  const hidden = isBlockHidden(block);
  return (
    <BlockContextMenu block={block} place={place} actions={actions}>
      <div
        className={cn("cs-block", `cs-block-${block.type}`, selected && "cs-block-selected", hidden && "cs-block-hidden")}
        data-block-id={block.id}
        data-block-type={block.type}
        data-block-hidden={hidden ? "true" : "false"}
        onClick={() => onSelect(selected ? null : block.id)}
        onContextMenu={() => onSelect(block.id)}
      >
        <BlockHiddenContext.Provider value={hidden}>{children}</BlockHiddenContext.Provider>
      </div>
    </BlockContextMenu>
  );
}
