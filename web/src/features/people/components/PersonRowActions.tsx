// A person's actions menu: edit, archive or unarchive, move to the other list, delete.
import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import type { PersonRow } from "../model/peopleRows";

export interface PersonActions {
  edit(row: PersonRow): void;
  toggleArchive(row: PersonRow): void;
  remove(row: PersonRow): void;
  /** The move between cast and crew; absent until that dialog is wired in. */
  move?: (row: PersonRow) => void;
}

export function PersonRowActions({ row, actions, disabled }: { row: PersonRow; actions: PersonActions; disabled: boolean }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild disabled={disabled}>
        <button
          type="button"
          aria-label="Row actions"
          className="inline-flex size-7 items-center justify-center rounded hover:bg-[var(--bg-hover)] disabled:opacity-50"
          onClick={(event) => event.stopPropagation()}
        >
          <Icon name="ellipsis" size="sm" />
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end" onClick={(event) => event.stopPropagation()}>
        <DropdownMenuItem onSelect={() => actions.edit(row)}>Edit</DropdownMenuItem>
        <DropdownMenuItem onSelect={() => actions.toggleArchive(row)}>{row.is_archived ? "Unarchive" : "Archive"}</DropdownMenuItem>
        {actions.move ? (
          <DropdownMenuItem onSelect={() => actions.move?.(row)}>{row._kind === "cast" ? "Move to crew" : "Move to cast"}</DropdownMenuItem>
        ) : null}
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={() => actions.remove(row)} className="text-destructive">
          Delete
        </DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
