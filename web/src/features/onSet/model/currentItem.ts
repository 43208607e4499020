// Which item of the day the set view shows: whatever is running, else where the user left off
// once the day has begun, else the first item not yet started.
import type { SetViewItem } from "./setViewItems";

const isRunning = (item: SetViewItem) => (item.type === "shot" ? item.shot.execution_status : item.block.status) === "in_progress";
const hasStarted = (item: SetViewItem) => (item.type === "shot" ? item.shot.execution_status : item.block.status) !== "not_started";

/** The index of the current item, or -1 without items. */
export function currentItemIndex(items: readonly SetViewItem[], savedShotId: string | null | undefined): number {
  if (items.length === 0) return -1;
  const running = items.findIndex(isRunning);
  if (running >= 0) return running;
  if (savedShotId && items.some(hasStarted)) {
    const saved = items.findIndex((item) => item.type === "shot" && item.shot.shot_id === savedShotId);
    if (saved >= 0) return saved;
  }
  const waiting = items.findIndex((item) => !hasStarted(item));
  return waiting >= 0 ? waiting : 0;
}
