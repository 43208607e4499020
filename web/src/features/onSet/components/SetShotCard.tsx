// The current shot: its scene, title, running or finished time, description, camera details and
// on-set notes. The border shows its state.
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import type { SetViewShot } from "../model/setViewItems";
import { formatElapsed, formatTaken, secondsSince, shotTitle } from "../model/setViewText";
import { useSecondTicker } from "./useSecondTicker";

const BORDER: Record<string, string> = {
  in_progress: "border-amber-500",
  hold: "border-amber-300",
  completed: "border-emerald-500",
};

function DetailChip({ icon, text }: { icon?: string; text: string }) {
  return (
    <span className="inline-flex items-center gap-1 rounded-full border border-[var(--border)] px-2 py-0.5 text-xs text-[var(--text-sec)]">
      {icon ? <Icon name={icon} size="xs" /> : null}
      {text}
    </span>
  );
}

export function SetShotCard({ shot, place }: { shot: SetViewShot; place: number }) {
  const running = shot.execution_status === "in_progress";
  const now = useSecondTicker(running);
  const taken = shot.execution_status === "completed" ? formatTaken(shot.started_at, shot.completed_at) : null;
  const details: { icon?: string; text: string | null }[] = [
    { icon: "camera", text: shot.camera },
    { icon: "aperture", text: shot.lens },
    { icon: "move", text: shot.movement },
    { icon: "clock", text: shot.duration },
    { text: shot.type },
    { text: shot.angle },
  ];
  return (
    <article
      data-testid="set-shot-card"
      data-status={shot.execution_status}
      className={cn("rounded-2xl border-2 bg-[var(--bg-elevated)] p-4", BORDER[shot.execution_status] ?? "border-[var(--border)]")}
    >
      {shot.scene_name ? <p className="text-xs uppercase tracking-wide text-[var(--text-ter)]">{shot.scene_name}</p> : null}
      <div className="mt-1 flex items-baseline justify-between gap-3">
        <h2 className="text-2xl font-semibold text-[var(--text-pri)]">{shotTitle(shot.shot_number, place)}</h2>
        {running ? (
          <span data-testid="shot-elapsed" className="font-mono text-lg tabular-nums text-amber-600">
            {formatElapsed(secondsSince(shot.started_at, now))}
          </span>
        ) : null}
        {taken ? (
          <span data-testid="shot-taken" className="font-mono text-lg tabular-nums text-emerald-600">
            {taken}
          </span>
        ) : null}
      </div>
      {shot.description ? <p className="mt-2 text-sm text-[var(--text-sec)]">{shot.description}</p> : null}
      <div className="mt-3 flex flex-wrap gap-1.5">
        {details.flatMap((detail, index) => (detail.text ? [<DetailChip key={index} icon={detail.icon} text={detail.text} />] : []))}
      </div>
      {shot.on_set_notes ? (
        <p className="mt-3 rounded-lg bg-[var(--bg-hover)] p-2 text-sm text-[var(--text-sec)]">{shot.on_set_notes}</p>
      ) : null}
    </article>
  );
}
