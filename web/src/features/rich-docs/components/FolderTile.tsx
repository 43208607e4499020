// One folder in the cards view: its colour, icon, name and how many documents it holds, with
// the folder actions for those who may edit.
import { Icon } from "@/components/icons/Icon";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuSeparator,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";

import type { DocumentFolder } from "../model/documentRecords";
import { itemCountLabel } from "../model/folderScope";

export function FolderTile({
  folder,
  count,
  canEdit,
  onOpen,
  onRename,
  onDelete,
}: {
  folder: DocumentFolder;
  count: number;
  canEdit: boolean;
  onOpen(): void;
  onRename(): void;
  onDelete(): void;
}) {
  const tint = folder.color ? `color-mix(in srgb, ${folder.color} 12%, transparent)` : "var(--bg-hover)";
  return (
    <div
      role="button"
      tabIndex={0}
      data-document_folder-id={folder.id}
      aria-label={folder.name}
      className="group relative flex flex-col overflow-hidden rounded-lg border border-[var(--border)] text-left"
      onClick={onOpen}
      onKeyDown={(event) => {
        if (event.key === "Enter" || event.key === " ") {
          event.preventDefault();
          onOpen();
        }
      }}
    >
      <div
        className="flex items-center justify-center"
        style={{ aspectRatio: "16 / 10", background: tint, color: folder.color ?? "var(--text-sec)" }}
      >
        <Icon name={folder.icon ?? "folder"} size="xl" />
      </div>
      <div className="p-3">
        <div className="truncate font-medium text-[var(--text-pri)]">{folder.name}</div>
        <div className="text-xs text-[var(--text-sec)]">{itemCountLabel(count)}</div>
      </div>
      {canEdit && (
        <div
          className="absolute right-2 top-2 opacity-0 group-hover:opacity-100 group-focus-within:opacity-100"
          onClick={(event) => event.stopPropagation()}
        >
          <DropdownMenu>
            <DropdownMenuTrigger aria-label="Folder actions">
              <Icon name="more-horizontal" size="sm" />
            </DropdownMenuTrigger>
            <DropdownMenuContent align="end">
              <DropdownMenuItem onSelect={onRename}>Rename</DropdownMenuItem>
              <DropdownMenuSeparator />
              <DropdownMenuItem onSelect={onDelete}>Delete folder</DropdownMenuItem>
            </DropdownMenuContent>
          </DropdownMenu>
        </div>
      )}
    </div>
  );
}
