// The editor's one pending layout save. Only the newest layout is written, 800 ms after the last
// change; the pending layout remembers the call sheet it was made for, so a switch to another
// sheet (or leaving) writes it to that sheet at once and never to the next one.
import type { CallsheetLayout } from "../model/layout";

export const LAYOUT_SAVE_DELAY_MS = 800;

export type LayoutWriter = (callsheetId: string, layout: CallsheetLayout) => void;

export interface LayoutSaveQueue {
  /** Replaces the pending layout and restarts the delay; a layout of another sheet is written first. */
  schedule(callsheetId: string, layout: CallsheetLayout): void;
  /** Writes the pending layout now, if there is one. */
  flush(): void;
}

export function createLayoutSaveQueue(write: LayoutWriter, delayMs = LAYOUT_SAVE_DELAY_MS): LayoutSaveQueue {
  let pending: { callsheetId: string; layout: CallsheetLayout } | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;
  const flush = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    const due = pending;
    pending = null;
    if (due) write(due.callsheetId, due.layout);
  };
  return {
    schedule(callsheetId, layout) {
      if (pending && pending.callsheetId !== callsheetId) flush();
      pending = { callsheetId, layout };
      if (timer !== null) clearTimeout(timer);
      timer = setTimeout(flush, delayMs);
    },
    flush,
  };
}
