// The right-click menu of a document card or row.
import type { ReactNode } from "react";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuSub,
  ContextMenuSubContent,
  ContextMenuSubTrigger,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";

import type { DocumentFolder, DocumentRow } from "../model/documentRecords";
import { canDuplicate } from "../model/duplication";
import type { DocumentActions } from "./documentItem";

export function DocumentContextMenu({
  document,
  folders,
  canEdit,
  actions,
  children,
}: {
  document: DocumentRow;
  folders: readonly DocumentFolder[];
  canEdit: boolean;
  actions: DocumentActions;
  children: ReactNode;
}) {
  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>{children}</ContextMenuTrigger>
      {/* The menu is portalled but its events still reach the card: keep them off it. */}
      <ContextMenuContent onClick={(event) => event.stopPropagation()} onPointerDown={(event) => event.stopPropagation()}>
        <ContextMenuItem onSelect={() => actions.open(document)}>Open</ContextMenuItem>
        <ContextMenuItem onSelect={() => actions.openInNewTab(document)}>Open in new tab</ContextMenuItem>
        {canEdit && (
          <>
            <ContextMenuItem onSelect={() => actions.rename(document)}>Rename</ContextMenuItem>
            {canDuplicate(document) && <ContextMenuItem onSelect={() => actions.duplicate(document)}>Duplicate</ContextMenuItem>}
            <ContextMenuSub>
              <ContextMenuSubTrigger>Move to folder</ContextMenuSubTrigger>
              <ContextMenuSubContent>
                <ContextMenuItem disabled={document.folder_id === null} onSelect={() => actions.move(document, null)}>
                  Unfiled
                </ContextMenuItem>
                {[...folders]
                  .sort((a, b) => a.name.localeCompare(b.name))
                  .map((folder) => (
                    <ContextMenuItem
                      key={folder.id}
                      disabled={folder.id === document.folder_id}
                      onSelect={() => actions.move(document, folder.id)}
                    >
                      {folder.name}
                    </ContextMenuItem>
                  ))}
              </ContextMenuSubContent>
            </ContextMenuSub>
            <ContextMenuSeparator />
            <ContextMenuItem onSelect={() => actions.remove(document)}>Delete</ContextMenuItem>
          </>
        )}
      </ContextMenuContent>
    </ContextMenu>
  );
}
