// When a board's thumbnail is taken: 4 s after the last local edit (or the editor's own wait), never while the page is
// hidden or the user draws or edits, in idle time, one capture at a time; a board closed with
// an edit still owed gets one last capture of its state at closing.
import type { Editor, TLStoreSnapshot } from "tldraw";

import { createSingleFlight } from "../model/singleFlight";
import { captureThumbnailFromSnapshot, captureThumbnailFromStore, snapshotCanvasStore, type CaptureMode } from "./captureTldrawThumbnail";
import { createPointerActivityTracker, isUserInteracting, runWhenIdle } from "./collaboratorCursor";

export const THUMBNAIL_DELAY_MS = 4000;
export const BUSY_RETRY_MS = 5000;

function reportFailure(error: unknown) {
  console.warn("[canvas thumbnail] capture failed; the next edit tries again:", error instanceof Error ? error.message : error);
}

export interface ThumbnailTiming {
  /** How long after the last local edit the capture waits. */
  delayMs: number;
  /** What the picture shows: the whole board, or a slides document's first slide. */
  mode: CaptureMode;
}

const BOARD_TIMING: ThumbnailTiming = { delayMs: THUMBNAIL_DELAY_MS, mode: "all-shapes" };

export function scheduleThumbnails(
  editor: Editor,
  deliver: () => ((blob: Blob) => void) | undefined,
  { delayMs, mode }: ThumbnailTiming = BOARD_TIMING,
): () => void {
  const runner = createSingleFlight();
  const tracker = createPointerActivityTracker(editor.getContainer());
  let timer: ReturnType<typeof setTimeout> | null = null;
  let generation = 0;
  let disposed = false;
  let owed = false;

  const busy = () => document.hidden || isUserInteracting(editor, tracker);

  const capture = async () => {
    owed = false;
    try {
      const blob = await captureThumbnailFromStore(editor.store, mode);
      if (blob) deliver()?.(blob);
    } catch (error) {
      reportFailure(error);
    }
  };

  const schedule = (delay: number) => {
    if (disposed) return;
    if (timer) clearTimeout(timer);
    const mine = ++generation;
    owed = true;
    timer = setTimeout(() => {
      timer = null;
      if (disposed || mine !== generation) return;
      if (busy()) return schedule(BUSY_RETRY_MS);
      runWhenIdle(() => {
        if (disposed || mine !== generation) return;
        if (busy()) return schedule(BUSY_RETRY_MS);
        runner.start(capture, () => schedule(0));
      });
    }, delay);
  };

  const stop = editor.store.listen(() => schedule(delayMs), { source: "user", scope: "document" });

  return () => {
    disposed = true;
    stop();
    tracker.dispose();
    if (timer) clearTimeout(timer);
    if (!owed && !runner.isDirty()) return;
    const snapshot: TLStoreSnapshot | null = snapshotCanvasStore(editor.store);
    if (!snapshot) return;
    runner.queueFinal(
      () =>
        new Promise<void>((resolve) =>
          runWhenIdle(() => {
            captureThumbnailFromSnapshot(snapshot, mode)
              .then((blob) => {
                if (blob) deliver()?.(blob);
              }, reportFailure)
              .finally(resolve);
          }),
        ),
    );
  };
}
