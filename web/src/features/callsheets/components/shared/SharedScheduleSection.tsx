// The running order of the published sheet: breaks as tinted rows, scenes as cards with their
// shots, and the estimated wrap when the day has no wrap of its own.
import { Icon } from "@/components/icons/Icon";
import { formatScheduleDuration } from "@/features/schedule/model/scheduleTiming";
import { cn } from "@/lib/util/cn";

import {
  groupSharedShots,
  itemDuration,
  sceneOfItem,
  shotMinutesLabel,
  shotsUnderItem,
  shotSummaryLabel,
  type SharedTimedItem,
  type SharedView,
} from "../../model/sharedView";
import { ViewSection } from "./ViewSection";
import { countText } from "../../model/callsheetList";

const WRAP_TINT = "bg-red-500/10 text-red-700 dark:text-red-300";
const MEAL_TINT = "bg-amber-500/10 text-amber-800 dark:text-amber-200";
const MUTED_TINT = "bg-[var(--bg-hover)] text-[var(--text-sec)]";

function tintOf(type: string) {
  if (type === "wrap") return WRAP_TINT;
  if (type === "lunch" || type === "dinner") return MEAL_TINT;
  return MUTED_TINT;
}

function BreakRow({ item }: { item: SharedTimedItem }) {
  return (
    <li className={cn("flex items-center justify-between gap-3 rounded-lg px-3 py-2 text-sm", tintOf(item.type))} data-rk-item={item.type}>
      <span className="font-medium">{item.label}</span>
      <span className="tabular-nums">{`@ ${item._startTime}`}</span>
      <span className="ml-auto tabular-nums">{itemDuration(item)}</span>
    </li>
  );
}

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1).toLowerCase();

function SceneCard({ item, view, groups }: { item: SharedTimedItem; view: SharedView; groups: ReturnType<typeof groupSharedShots> }) {
  const scene = sceneOfItem(item, view.scenes);
  const shots = shotsUnderItem(view, item, groups);
  const where = scene?.address || scene?.location_name;
  return (
    <li className="rounded-lg border border-[var(--border)] p-3" data-rk-item="scene">
      <div className="flex items-start justify-between gap-3">
        <div className="flex min-w-0 flex-col gap-0.5 text-sm">
          <span className="font-semibold text-[var(--text-pri)]">{item.scheduleHeading || scene?.name || item.label}</span>
          <span className="text-[var(--text-sec)] tabular-nums">{`Start: ${item._startTime}`}</span>
          {item.scheduleDescription ? <span className="italic text-[var(--text-sec)]">{item.scheduleDescription}</span> : null}
          {where ? (
            <span className="flex items-center gap-1 text-xs text-[var(--text-ter)]">
              <Icon name="map-pin" size="xs" />
              {where}
            </span>
          ) : null}
        </div>
        <div className="flex shrink-0 flex-col items-end gap-1">
          {item.sceneNumberDisplay ? <span className="text-2xl font-bold text-[var(--text-pri)]">{item.sceneNumberDisplay}</span> : null}
          <span className="rounded border border-[var(--border)] px-1.5 text-xs tabular-nums">
            {formatScheduleDuration(item._effectiveDuration)}
          </span>
          {scene?.time_of_day ? (
            <span className="rounded border border-[var(--border)] px-1.5 text-xs">{capitalised(scene.time_of_day)}</span>
          ) : null}
        </div>
      </div>
      {shots.length > 0 ? (
        <div className="mt-2 border-t border-[var(--border)] pt-2 text-xs">
          <p className="mb-1 font-medium text-[var(--text-sec)]">{`${countText(shots.length, "shot")}:`}</p>
          <ul className="flex flex-col gap-0.5">
            {shots.map((shot, index) => (
              <li key={shot.id} className="flex justify-between gap-3">
                <span className="min-w-0 text-[var(--text-pri)]">{shotSummaryLabel(shot, view.displayFields, index + 1)}</span>
                <span className="shrink-0 tabular-nums text-[var(--text-sec)]">{shotMinutesLabel(shot, view.durationOverrides)}</span>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
    </li>
  );
}

export interface SharedScheduleSectionProps {
  view: SharedView;
  timed: readonly SharedTimedItem[];
  wrap: string | null;
}

export function SharedScheduleSection({ view, timed, wrap }: SharedScheduleSectionProps) {
  const groups = groupSharedShots(view.shots);
  const hasWrapItem = timed.some((item) => item.type === "wrap");
  return (
    <ViewSection icon="clock" title="Schedule">
      <ol className="flex flex-col gap-2">
        {timed.map((item) =>
          item.type === "scene" ? (
            <SceneCard key={item.id} item={item} view={view} groups={groups} />
          ) : (
            <BreakRow key={item.id} item={item} />
          ),
        )}
        {!hasWrapItem && wrap ? (
          <li className={cn("flex items-center gap-3 rounded-lg px-3 py-2 text-sm", WRAP_TINT)}>
            <span className="font-medium">Estimated Wrap</span>
            <span className="tabular-nums">{`@ ${wrap}`}</span>
          </li>
        ) : null}
      </ol>
    </ViewSection>
  );
}
