// The day's progress over its shots, as the footer's bar shows it.
import type { SetViewShot } from "./setViewItems";

export interface DayProgress {
  total: number;
  completed: number;
  inProgress: number;
  hold: number;
  /** Each count as a percentage of all shots (0 without shots). */
  shares: { completed: number; inProgress: number; hold: number };
}

export function dayProgress(shots: readonly Pick<SetViewShot, "execution_status">[]): DayProgress {
  const count = (status: string) => shots.filter((shot) => shot.execution_status === status).length;
  const total = shots.length;
  const completed = count("completed");
  const inProgress = count("in_progress");
  const hold = count("hold");
  const share = (n: number) => (total === 0 ? 0 : (n / total) * 100);
  return { total, completed, inProgress, hold, shares: { completed: share(completed), inProgress: share(inProgress), hold: share(hold) } };
}
