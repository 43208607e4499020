// The page's main column: the find bar, the lock banner, the editor (or the loading bars while the
// script loads), the status bar and, while files are dragged over it, the drop overlay.
import type { DragEvent, ReactNode } from "react";

import type { ScriptBlock } from "../model/parseFountain";
import { DropOverlay } from "./DropOverlay";
import { FindBar } from "./FindBar";
import { LoadingBars } from "./LoadingBars";
import { LockBanner } from "./LockBanner";
import { StatusBar, type StatusBarProps } from "./StatusBar";

export interface ScriptPageColumnProps {
  /** Marks the page as the script's, for links that land on it. */
  scriptId: string | null;
  header?: ReactNode;
  findOpen: boolean;
  /** The elements the find bar searches. */
  elements: readonly ScriptBlock[];
  onFindJump: (elementIndex: number) => void;
  onFindClose: () => void;
  locked: boolean;
  loading: boolean;
  editor: ReactNode;
  status: StatusBarProps | null;
  dropActive: boolean;
  dropHandlers: Partial<Record<"onDragEnter" | "onDragOver" | "onDragLeave" | "onDrop", (event: DragEvent) => void>>;
}

export function ScriptPageColumn(props: ScriptPageColumnProps) {
  const { scriptId, header, findOpen, elements, onFindJump, onFindClose, locked, loading, editor, status, dropActive, dropHandlers } =
    props;
  return (
    <div
      data-tour="script-workspace"
      data-testid="script-workspace"
      data-script-id={scriptId ?? undefined}
      className="relative flex h-full min-h-0 flex-col"
      {...dropHandlers}
    >
      {header}
      {findOpen ? <FindBar elements={elements} onJump={onFindJump} onClose={onFindClose} /> : null}
      {locked ? <LockBanner /> : null}
      <div className="relative min-h-0 flex-1">{loading ? <LoadingBars /> : editor}</div>
      {/* Below the editor rather than over it, so that it never covers the script's last lines. */}
      {status && !loading ? (
        <div className="flex shrink-0 justify-end px-4 py-1.5">
          <StatusBar {...status} />
        </div>
      ) : null}
      {dropActive ? <DropOverlay /> : null}
    </div>
  );
}
