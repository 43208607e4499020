// The shooting order: each day's scheduled shots, grouped into runs of one scene.
import { Icon } from "@/components/icons/Icon";
import { formatShootDate } from "@/features/schedule/model/shootDays";
import { cn } from "@/lib/util/cn";
import { plural } from "@/lib/util/plural";
import { useShootingOrder } from "../../data/useScheduleWidgets";
import type { ShootingOrderDay } from "../../model/schedule";
import { WidgetQueryBody } from "../WidgetQueryBody";
import { WidgetScrollArea } from "../WidgetScrollArea";
import { WidgetShell } from "../WidgetShell";

const STATUS_DOT: Readonly<Record<string, string>> = { completed: "bg-emerald-500", in_progress: "bg-primary" };

function OrderBody({ days }: { days: readonly ShootingOrderDay[] }) {
  const shots = days.reduce((sum, day) => sum + day.scenes.reduce((n, scene) => n + scene.shots.length, 0), 0);
  return (
    <div className="flex h-full min-h-0 flex-col gap-2 text-xs">
      <div className="flex items-center gap-1.5 font-medium">
        <Icon name="clapperboard" size="sm" />
        {`${plural(days.length, "day")} · ${shots} shots`}
      </div>
      <WidgetScrollArea>
        {days.map((day) => {
          const date = formatShootDate(day.date);
          const dayShots = day.scenes.reduce((n, scene) => n + scene.shots.length, 0);
          return (
            <section key={day.dayId} className="mb-2" data-day-id={day.dayId}>
              <header className="sticky top-0 flex items-center gap-1.5 bg-card py-1 font-medium">
                <Icon name="calendar" size="xs" />
                <span>{`Day ${day.dayNumber}`}</span>
                {date ? <span className="text-muted-foreground">{`(${date})`}</span> : null}
                <span className="ml-auto text-muted-foreground">{`${dayShots} shots`}</span>
              </header>
              {day.scenes.length === 0 ? <p className="text-muted-foreground">No scenes scheduled</p> : null}
              {day.scenes.map((scene) => (
                <div key={scene.sceneId} className="ml-1 border-l border-border pl-2" data-scene-group={scene.sceneNumber}>
                  <div className="flex items-center gap-1.5 py-0.5">
                    <Icon name="film" size="xs" className="text-muted-foreground" />
                    <span className="font-medium">{`Sc ${scene.sceneNumber}`}</span>
                    <span className="min-w-0 flex-1 truncate text-muted-foreground">{scene.heading}</span>
                    <span className="text-muted-foreground">{plural(scene.shots.length, "shot")}</span>
                  </div>
                  <ul>
                    {scene.shots.map((shot) => (
                      <li key={shot.shotId} className="flex items-center gap-1.5 py-0.5 pl-3">
                        <span className={cn("size-1.5 shrink-0 rounded-full", STATUS_DOT[shot.status] ?? "bg-muted-foreground/40")} />
                        <span className="tabular-nums">{shot.shotNumber ? `#${shot.shotNumber}` : "–"}</span>
                        <span className="min-w-0 truncate text-muted-foreground">{shot.description}</span>
                      </li>
                    ))}
                  </ul>
                </div>
              ))}
            </section>
          );
        })}
      </WidgetScrollArea>
    </div>
  );
}

export function ShootingOrderWidget({ projectId }: { projectId: string }) {
  const query = useShootingOrder(projectId);
  return (
    <WidgetShell widgetType="shooting-order">
      <WidgetQueryBody query={query} emptyText="Add scenes to a shoot day on the stripboard of the Schedule page to see shooting order">
        {(days) => <OrderBody days={days} />}
      </WidgetQueryBody>
    </WidgetShell>
  );
}
