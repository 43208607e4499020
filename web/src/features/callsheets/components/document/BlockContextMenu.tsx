// The editor's menu of a block: moves on and between pages, duplicate, delete (asking first for
// blocks that hold authored content) and settings.
import { useState, type ReactNode } from "react";

import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";

import { blockKind, isSingletonKind, type CallsheetBlock } from "../../model/layout";

// Blocks whose content was typed into the block itself: deleting one loses it.
const AUTHORED_KINDS = new Set(["meals", "transport", "safety", "custom_text", "image", "qr_code", "dept_notes"]);

export interface BlockPlace {
  isFirstOnPage: boolean;
  isLastOnPage: boolean;
  isFirstPage: boolean;
  isLastPage: boolean;
}

export interface BlockMenuActions {
  onMoveOnPage: (direction: "up" | "down") => void;
  onMoveToPage: (direction: "previous" | "next") => void;
  onDuplicate: () => void;
  onDelete: () => void;
  onSettings: () => void;
}

export function BlockContextMenu({
  block,
  place,
  actions,
  children,
}: {
  block: CallsheetBlock;
  place: BlockPlace;
  actions: BlockMenuActions;
  children: ReactNode;
}) {
  const [confirming, setConfirming] = useState(false);
  const label = (blockKind(block.type)?.label ?? block.type).toLowerCase();
  const remove = () => (AUTHORED_KINDS.has(block.type) ? setConfirming(true) : actions.onDelete());
  return (
    <>
      <ContextMenu>
        <ContextMenuTrigger asChild>{children}</ContextMenuTrigger>
        <ContextMenuContent>
          <ContextMenuItem disabled={place.isFirstOnPage} onSelect={() => actions.onMoveOnPage("up")}>
            Move up
          </ContextMenuItem>
          <ContextMenuItem disabled={place.isLastOnPage} onSelect={() => actions.onMoveOnPage("down")}>
            Move down
          </ContextMenuItem>
          <ContextMenuItem disabled={place.isFirstPage} onSelect={() => actions.onMoveToPage("previous")}>
            Move to previous page
          </ContextMenuItem>
          <ContextMenuItem onSelect={() => actions.onMoveToPage("next")}>
            {place.isLastPage ? "Move to new page" : "Move to next page"}
          </ContextMenuItem>
          <ContextMenuSeparator />
          <ContextMenuItem disabled={isSingletonKind(block.type)} onSelect={actions.onDuplicate}>
            Duplicate block
          </ContextMenuItem>
          <ContextMenuItem destructive onSelect={remove}>
            Delete block
          </ContextMenuItem>
          <ContextMenuSeparator />
          <ContextMenuItem onSelect={actions.onSettings}>Block settings</ContextMenuItem>
        </ContextMenuContent>
      </ContextMenu>
      <ConfirmDialog
        open={confirming}
        title={`Delete this ${label} block?`}
        description="The block's authored content will be removed. You can re-add an empty block from the library afterwards."
        confirmLabel="Delete block"
        onConfirm={actions.onDelete}
        onClose={() => setConfirming(false)}
      />
    </>
  );
}
