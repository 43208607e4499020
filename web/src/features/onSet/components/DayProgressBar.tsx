// The day's shots as one bar: completed, in progress and on hold, each by its share.
import type { DayProgress } from "../model/dayProgress";

export function DayProgressBar({ progress }: { progress: DayProgress }) {
  const { shares } = progress;
  return (
    <div
      role="progressbar"
      aria-label="Shots completed"
      aria-valuemin={0}
      aria-valuemax={progress.total}
      aria-valuenow={progress.completed}
      className="flex h-1.5 w-full overflow-hidden rounded-full bg-[var(--bg-hover)]"
    >
      <span className="bg-emerald-500" style={{ width: `${shares.completed}%` }} />
      <span className="bg-[var(--accent)]" style={{ width: `${shares.inProgress}%` }} />
      <span className="bg-amber-400" style={{ width: `${shares.hold}%` }} />
    </div>
  );
}
