// The Beats tab: the project's pinned beat board, and for editors the selector that pins one.
import type { CSSProperties } from "react";

import { Icon } from "@/components/icons/Icon";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { resolveBeatColor } from "@/features/rich-docs/beat-board/model/beatBoardColors";
import { useScriptBeats } from "../data/useScriptBeats";

const UNTITLED_BOARD = "Untitled Beat Board";

export function BeatsTab({ projectId, canEdit }: { projectId: string; canEdit: boolean }) {
  const beats = useScriptBeats(projectId);
  const pinned = beats.pinnedBoard;
  useTourValidationBridge("scriptBeatsSelected", beats.pinnedId !== null);

  return (
    <div className="flex h-full min-h-0 flex-col gap-2 p-2">
      {canEdit ? (
        <DropdownMenu>
          <DropdownMenuTrigger
            data-tour="beats-board-selector"
            className="flex items-center justify-between rounded-md border border-[var(--border-subtle)] px-2 py-1 text-sm"
          >
            <span className="truncate">{pinned ? pinned.title || UNTITLED_BOARD : "Select board"}</span>
            <Icon name="chevron-down" size="sm" />
          </DropdownMenuTrigger>
          <DropdownMenuContent align="start">
            {beats.isLoadingBoards ? (
              <p className="px-2 py-1 text-sm">Loading…</p>
            ) : !beats.boards.length ? (
              <div className="px-2 py-1 text-sm">
                <p>No beat boards in this project.</p>
                <p className="text-[var(--text-muted)]">Create one in the Documents page.</p>
              </div>
            ) : (
              beats.boards.map((board) => (
                <DropdownMenuItem key={board.id} onSelect={() => beats.pinBoard(board.id === beats.pinnedId ? null : board.id)}>
                  <span className="flex-1 truncate">{board.title || UNTITLED_BOARD}</span>
                  {board.id === beats.pinnedId ? <Icon name="check" size="sm" /> : null}
                </DropdownMenuItem>
              ))
            )}
          </DropdownMenuContent>
        </DropdownMenu>
      ) : null}
      {!pinned ? (
        <div className="p-4 text-center text-sm">
          <p className="font-medium">Story Beats</p>
          {canEdit ? (
            <p className="text-[var(--text-muted)]">
              Select a beat board above to reference
              <br />
              your story beats while writing.
            </p>
          ) : (
            <p className="text-[var(--text-muted)]">No beat board pinned for this script.</p>
          )}
        </div>
      ) : (
        <>
          <div className="flex items-center gap-1">
            <h3 className="flex-1 truncate text-sm font-medium">{pinned.title || UNTITLED_BOARD}</h3>
            {canEdit ? (
              <button
                type="button"
                title="Remove pinned board"
                aria-label="Remove pinned board"
                onClick={() => beats.pinBoard(null)}
                className="rounded p-1 text-[var(--text-muted)] hover:bg-[var(--surface-hover)]"
              >
                <Icon name="pin-off" size="sm" />
              </button>
            ) : null}
          </div>
          {!pinned.beats.length ? (
            <p className="p-4 text-center text-sm text-[var(--text-muted)]">This beat board has no beats yet.</p>
          ) : (
            <ul className="flex min-h-0 flex-col gap-2 overflow-y-auto">
              {pinned.beats.map((beat) => (
                <li
                  key={beat.id}
                  data-testid="script-beat"
                  className="rounded-md border border-l-[3px] border-[var(--border-subtle)] border-l-[var(--beat-accent)] p-2 dark:border-l-[var(--beat-accent-dark)]"
                  style={
                    {
                      "--beat-accent": resolveBeatColor(beat.color, false).accentHex,
                      "--beat-accent-dark": resolveBeatColor(beat.color, true).accentHex,
                    } as CSSProperties
                  }
                >
                  <p className="text-sm font-medium">{beat.title || "Untitled Beat"}</p>
                  {beat.description ? <p className="whitespace-pre-wrap text-xs text-[var(--text-muted)]">{beat.description}</p> : null}
                </li>
              ))}
            </ul>
          )}
        </>
      )}
    </div>
  );
}
