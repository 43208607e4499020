// A person's right-click menu: the row actions, and the tab's custom fields. (A text field being
// edited keeps its own menu: the field stops the click from reaching the row.)
import type { ReactNode } from "react";

import {
  ContextMenu,
  ContextMenuContent,
  ContextMenuItem,
  ContextMenuSeparator,
  ContextMenuTrigger,
} from "@/components/primitives/ContextMenu";
import type { PersonRow } from "../model/peopleRows";
import type { PersonActions } from "./PersonRowActions";

export function PersonContextMenu({
  row,
  actions,
  onManageFields,
  children,
}: {
  row: PersonRow;
  actions: PersonActions | null;
  onManageFields?: () => void;
  children: ReactNode;
}) {
  if (!actions) return <>{children}</>;
  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>{children}</ContextMenuTrigger>
      <ContextMenuContent>
        <ContextMenuItem onSelect={() => actions.edit(row)}>Edit</ContextMenuItem>
        <ContextMenuItem onSelect={() => actions.toggleArchive(row)}>{row.is_archived ? "Restore" : "Archive"}</ContextMenuItem>
        {actions.move ? (
          <ContextMenuItem onSelect={() => actions.move?.(row)}>{row._kind === "cast" ? "Move to crew" : "Move to cast"}</ContextMenuItem>
        ) : null}
        <ContextMenuItem onSelect={() => actions.remove(row)} className="text-destructive">
          Delete
        </ContextMenuItem>
        {onManageFields ? (
          <>
            <ContextMenuSeparator />
            <ContextMenuItem onSelect={onManageFields}>Manage Fields</ContextMenuItem>
          </>
        ) : null}
      </ContextMenuContent>
    </ContextMenu>
  );
}
