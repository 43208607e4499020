// The schedule on phones: each day with its shots, read-only.
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import { shotMinutes } from "../model/dayTimeline";
import { sceneColorClass } from "../model/scheduleColors";
import { formatScheduleDuration } from "../model/scheduleTiming";
import { knownTypeAbbreviation, shotSceneHeading } from "../model/shotBoard";
import { localDay } from "../model/stripboardDays";
import type { ShootDay } from "../model/shootDays";

const shotCountText = (count: number) => `${count} ${count === 1 ? "shot" : "shots"}`;

function ShotRows({ shots, scenesById }: { shots: readonly Shot[]; scenesById: ReadonlyMap<string, Scene> }) {
  if (shots.length === 0) return <p className="text-xs text-muted-foreground">No shots scheduled</p>;
  return (
    <ul className="space-y-1">
      {shots.map((shot) => {
        const minutes = shotMinutes(shot, null);
        return (
          <li key={shot.id} className="flex items-center gap-2 text-sm">
            <span aria-hidden className={cn("h-5 w-1 rounded", sceneColorClass(shot.shotlist_scene_id))} />
            <span className="min-w-0 flex-1 truncate">
              {shot.shot_number ? `${shot.shot_number} · ` : ""}
              {knownTypeAbbreviation(shot.type) ?? (shot.type || "Shot")}
              <span className="block truncate text-xs text-muted-foreground">
                {shotSceneHeading(shot.shotlist_scene_id ? scenesById.get(shot.shotlist_scene_id) : null, "Scene")}
              </span>
            </span>
            {minutes > 0 && <span className="text-xs text-muted-foreground">{formatScheduleDuration(minutes)}</span>}
          </li>
        );
      })}
    </ul>
  );
}

export function PhoneScheduleList({
  days,
  unscheduled,
  scenesById,
}: {
  days: readonly (ShootDay & { shots: Shot[] })[];
  unscheduled: readonly Shot[];
  scenesById: ReadonlyMap<string, Scene>;
}) {
  if (days.length === 0 && unscheduled.length === 0) {
    return (
      <div className="p-6 text-center">
        <p className="font-medium">No shoot days yet</p>
        <p className="text-sm text-muted-foreground">Add your first shoot day to start building the schedule.</p>
      </div>
    );
  }
  return (
    <div className="space-y-3 p-3">
      <h2 className="text-sm font-semibold">{days.length > 0 ? "Shoot days" : "No shoot days yet"}</h2>
      {days.map((day) => {
        const total = day.shots.reduce((sum, shot) => sum + shotMinutes(shot, null), 0);
        const date = localDay(day.date);
        return (
          <section key={day.id} className="space-y-2 rounded-md border border-border bg-card p-3">
            <div className="flex items-center gap-2">
              <span className="rounded bg-muted px-1.5 text-xs">{`Day ${day.dayNumber}`}</span>
              <span className="font-medium">{day.label || `Day ${day.dayNumber}`}</span>
            </div>
            <p className="text-xs text-muted-foreground">
              {date ? date.toLocaleDateString(undefined, { weekday: "long", month: "long", day: "numeric", year: "numeric" }) : day.date}
              {" · "}
              {shotCountText(day.shots.length)}
              {total > 0 ? ` · ${formatScheduleDuration(total)}` : ""}
            </p>
            <ShotRows shots={day.shots} scenesById={scenesById} />
          </section>
        );
      })}
      {unscheduled.length > 0 && (
        <section className="space-y-2 rounded-md border border-dashed border-border p-3">
          <p className="font-medium">Unscheduled</p>
          <p className="text-xs text-muted-foreground">Shots not assigned to any day</p>
          <ShotRows shots={unscheduled} scenesById={scenesById} />
        </section>
      )}
    </div>
  );
}
