// One stashed snippet: title, date and text, with insert, rename and delete for editors.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { stashDate, type ScriptStashItem } from "../model/stash";

export interface StashItemRowProps {
  item: ScriptStashItem;
  canEdit: boolean;
  now: Date;
  onInsert: (text: string) => void;
  onRename: (title: string) => void;
  onDelete: () => void;
}

const iconButton = "rounded p-1 text-[var(--text-muted)] hover:bg-[var(--surface-hover)]";

export function StashItemRow({ item, canEdit, now, onInsert, onRename, onDelete }: StashItemRowProps) {
  const [renaming, setRenaming] = useState<string | null>(null);
  const commit = () => {
    if (renaming !== null && renaming.trim() && renaming.trim() !== item.title) onRename(renaming);
    setRenaming(null);
  };
  return (
    <li data-testid="script-stash-item" className="group flex flex-col gap-1 rounded-md border border-[var(--border-subtle)] p-2">
      <div className="flex items-center gap-1 text-xs">
        {renaming !== null ? (
          <>
            <input
              autoFocus
              aria-label="Title"
              value={renaming}
              onChange={(event) => setRenaming(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") commit();
                if (event.key === "Escape") setRenaming(null);
              }}
              className="min-w-0 flex-1 rounded border border-[var(--border-subtle)] bg-transparent px-1"
            />
            <button type="button" className={iconButton} aria-label="Save title" onClick={commit}>
              <Icon name="check" size="sm" />
            </button>
            <button type="button" className={iconButton} aria-label="Cancel rename" onClick={() => setRenaming(null)}>
              <Icon name="x" size="sm" />
            </button>
          </>
        ) : (
          <>
            <span className="truncate font-medium">{item.title}</span>
            <span className="text-[var(--text-muted)]">{stashDate(item.created_at, now)}</span>
            {canEdit ? (
              <span className="ml-auto hidden gap-0.5 group-focus-within:flex group-hover:flex">
                <button type="button" className={iconButton} title="Insert at cursor" onClick={() => onInsert(item.content)}>
                  Insert
                </button>
                <button type="button" className={iconButton} title="Rename" aria-label="Rename" onClick={() => setRenaming(item.title)}>
                  <Icon name="pencil" size="sm" />
                </button>
                <button type="button" className={iconButton} title="Delete" aria-label="Delete" onClick={onDelete}>
                  <Icon name="trash-2" size="sm" />
                </button>
              </span>
            ) : null}
          </>
        )}
      </div>
      <p className="line-clamp-3 whitespace-pre-wrap break-words text-sm">{item.content}</p>
    </li>
  );
}
