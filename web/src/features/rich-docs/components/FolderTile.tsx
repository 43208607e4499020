// One folder in the cards view: its colour, icon, name and how many documents it holds, a drop
// target for dragged documents, and the folder actions for those who may edit.
import { useDroppable } from "@dnd-kit/core";
import FolderClosed from "lucide-react/icons/folder";
import { Suspense, useMemo, useState, type CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { BlockIconPicker } from "@/components/icons/IconPicker";
import {
  DropdownMenu,
  DropdownMenuContent,
  DropdownMenuItem,
  DropdownMenuLabel,
  DropdownMenuSeparator,
  DropdownMenuSub,
  DropdownMenuSubContent,
  DropdownMenuSubTrigger,
  DropdownMenuTrigger,
} from "@/components/primitives/DropdownMenu";
import { resolveIcon } from "@/lib/icons/resolveIcon";
import { cn } from "@/lib/util/cn";

import type { DocumentFolder } from "../model/documentRecords";
import { FOLDER_COLOR_PRESETS, folderIconTint } from "../model/folderIconTint";
import { itemCountLabel } from "../model/folderScope";

export interface FolderActions {
  open(folder: DocumentFolder): void;
  rename(folder: DocumentFolder): void;
  remove(folder: DocumentFolder): void;
  setColor(folder: DocumentFolder, color: string): void;
  setIcon(folder: DocumentFolder, icon: string | null): void;
}

export const folderDropId = (folderId: string) => `folder:${folderId}`;

export function folderTintBackground(color: string | null, percent: number): string {
  return color ? `color-mix(in srgb, ${color} ${percent}%, transparent)` : "var(--bg-hover)";
}

// The folder's own icon (loaded on demand) tinted for each theme, or the folder glyph in the
// folder colour; without a readable colour the icon takes the secondary text colour.
export function FolderGlyph({ folder, size }: { folder: DocumentFolder; size: number }) {
  const Glyph = useMemo(() => (folder.icon ? resolveIcon(folder.icon) : null), [folder.icon]);
  if (!Glyph) return <FolderClosed size={size} strokeWidth={1.5} style={{ color: folder.color ?? "var(--text-sec)" }} aria-hidden="true" />;
  const tint = folder.color ? folderIconTint(folder.color) : null;
  const style = tint ? ({ "--rk-folder-icon-light": tint.light, "--rk-folder-icon-dark": tint.dark } as CSSProperties) : undefined;
  return (
    <span className={tint ? "rk-folder-icon-tint inline-flex" : "inline-flex text-[var(--text-sec)]"} style={style}>
      <Suspense fallback={<span style={{ width: size, height: size }} />}>
        <Glyph size={size} strokeWidth={1.5} aria-hidden="true" />
      </Suspense>
    </span>
  );
}

function FolderMenu({ folder, actions }: { folder: DocumentFolder; actions: FolderActions }) {
  const [open, setOpen] = useState(false);
  const current = folder.color?.toLowerCase();
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenuTrigger aria-label="Folder actions">
        <Icon name="more-horizontal" size="sm" />
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem onSelect={() => actions.rename(folder)}>Rename</DropdownMenuItem>
        <DropdownMenuSub>
          <DropdownMenuSubTrigger>Color</DropdownMenuSubTrigger>
          <DropdownMenuSubContent>
            <DropdownMenuLabel>Folder color</DropdownMenuLabel>
            <div className="flex gap-1 px-1 pb-1">
              {FOLDER_COLOR_PRESETS.map((hex) => (
                <DropdownMenuItem
                  key={hex}
                  aria-label={`Set color ${hex}`}
                  aria-checked={current === hex.toLowerCase()}
                  className="p-1"
                  onSelect={() => actions.setColor(folder, hex)}
                >
                  <span
                    className={cn(
                      "block h-5 w-5 rounded-full",
                      current === hex.toLowerCase() && "ring-2 ring-[var(--text-pri)] ring-offset-1",
                    )}
                    style={{ background: hex }}
                  />
                </DropdownMenuItem>
              ))}
            </div>
          </DropdownMenuSubContent>
        </DropdownMenuSub>
        <DropdownMenuSub>
          <DropdownMenuSubTrigger>Icon</DropdownMenuSubTrigger>
          <DropdownMenuSubContent>
            {/* Typing into the search belongs to the picker, not to the menu's type-ahead. */}
            <div onKeyDown={(event) => event.key !== "Escape" && event.stopPropagation()}>
              <BlockIconPicker
                value={folder.icon ?? undefined}
                autoFocus={false}
                listMaxHeight={240}
                onChange={(name) => {
                  setOpen(false);
                  actions.setIcon(folder, name);
                }}
              />
            </div>
            {folder.icon && <DropdownMenuItem onSelect={() => actions.setIcon(folder, null)}>Remove icon</DropdownMenuItem>}
          </DropdownMenuSubContent>
        </DropdownMenuSub>
        <DropdownMenuSeparator />
        <DropdownMenuItem onSelect={() => actions.remove(folder)}>Delete folder</DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

export function FolderTile({
  folder,
  count,
  canEdit,
  actions,
}: {
  folder: DocumentFolder;
  count: number;
  canEdit: boolean;
  actions: FolderActions;
}) {
  const drop = useDroppable({ id: folderDropId(folder.id), data: { folderId: folder.id }, disabled: !canEdit });
  return (
    <div
      ref={drop.setNodeRef}
      role="button"
      tabIndex={0}
      data-document_folder-id={folder.id}
      data-drop-over={drop.isOver ? "true" : undefined}
      aria-label={folder.name}
      className={cn(
        "group relative flex flex-col overflow-hidden rounded-lg border border-[var(--border)] text-left",
        drop.isOver && "ring-2 ring-[var(--accent)]",
      )}
      onClick={() => actions.open(folder)}
      onKeyDown={(event) => {
        if (event.key !== "Enter" && event.key !== " ") return;
        event.preventDefault();
        actions.open(folder);
      }}
    >
      <div
        className="flex items-center justify-center"
        style={{ aspectRatio: "16 / 10", background: folderTintBackground(folder.color, 12) }}
      >
        <FolderGlyph folder={folder} size={48} />
      </div>
      <div className="p-3">
        <div className="truncate font-medium text-[var(--text-pri)]">{folder.name}</div>
        <div className="text-xs text-[var(--text-sec)]">{itemCountLabel(count)}</div>
      </div>
      {canEdit && (
        <div
          className="absolute right-2 top-2 opacity-0 group-hover:opacity-100 group-focus-within:opacity-100"
          onClick={(event) => event.stopPropagation()}
          onKeyDown={(event) => event.stopPropagation()}
        >
          <FolderMenu folder={folder} actions={actions} />
        </div>
      )}
    </div>
  );
}
