// A call sheet's actions menu of the cards and the phone list: rename, mark completed, delete.
import type { ReactNode } from "react";

import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";

export interface CallsheetActions {
  rename(title: string): void;
  complete(): void;
  remove(): void;
}

export function CallsheetActionsMenu(props: { trigger: ReactNode; actions: CallsheetActions; onRename(): void }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>{props.trigger}</DropdownMenuTrigger>
      {/* The menu sits inside a tappable card: its clicks must not open the call sheet. */}
      <DropdownMenuContent align="end" onClick={(event) => event.stopPropagation()}>
        <DropdownMenuItem onSelect={props.onRename}>Rename</DropdownMenuItem>
        <DropdownMenuItem onSelect={props.actions.complete}>Mark completed</DropdownMenuItem>
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={props.actions.remove} className="text-destructive">
          Delete
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
