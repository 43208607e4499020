// The native host refreshes its own views of project data after the page has written some; a
// burst of writes is told once, 500 ms after the last.
import { isNativeHosted } from "../host/host";
import { postToNativeShell } from "./nativeSession";

export const DATA_CHANGED_DELAY_MS = 500;

let timer: ReturnType<typeof setTimeout> | null = null;

export function notifyNativeDataChanged(): void {
  if (!isNativeHosted()) return;
  if (timer !== null) clearTimeout(timer);
  timer = setTimeout(() => {
    timer = null;
    postToNativeShell({ type: "entity-data-changed" });
  }, DATA_CHANGED_DELAY_MS);
}
