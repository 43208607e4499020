// A scene strip of the day editor: its header with times and counts, its shots when expanded,
// and the bar that offers shots added to the scene since it was scheduled.
import { SortableContext, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { formatPageEighths } from "@/features/shotlist/model/pageEighths";
import { cn } from "@/lib/util/cn";

import type { StripEntry } from "../model/dayTimeline";
import { sceneColorClass } from "../model/scheduleColors";
import { formatScheduleDuration } from "../model/scheduleTiming";
import { describeShotCoverage, sceneDayNightCode, type SceneCoverage } from "../model/shotCoverage";
import { DayShotRow, shotDragId, type ShotRowActions } from "./DayShotRow";
import { EntryActionsMenu, type MoveTarget } from "./EntryActionsMenu";
import { TimeStack } from "./TimeStack";

export const stripDragId = (dayId: string, sceneId: string) => `strip:${dayId}:${sceneId}`;

export const stripSceneName = (scene: Scene | undefined) => scene?.name || "Scene";

const plural = (count: number, one: string, many: string) => (count === 1 ? one : many);

function settingText(scene: Scene): string {
  const setting = (scene.setting ?? "").toUpperCase().replace(/\.$/, "");
  return [setting, sceneDayNightCode(scene.time_of_day, scene.story_day)].filter(Boolean).join(" · ");
}

function ShotCount({ coverage, count }: { coverage: SceneCoverage | undefined; count: number }) {
  if (!coverage?.isSplit) return <span className="text-xs text-muted-foreground">{`${count} ${plural(count, "shot", "shots")}`}</span>;
  const partial = describeShotCoverage(coverage).state === "partial";
  const tip = partial
    ? "Some shots of this scene are not scheduled yet. See the breakdown below."
    : "This scene is scheduled across days. Every shot is placed. See the breakdown below.";
  return (
    <LabeledTooltip label={tip}>
      <span
        aria-label={`${coverage.onThisDay.length} of ${coverage.total} shots of this scene on this day`}
        className={cn("text-xs tabular-nums", partial ? "text-amber-600" : "text-muted-foreground")}
      >
        {coverage.onThisDay.length}/{coverage.total}
      </span>
    </LabeledTooltip>
  );
}

export function DayStripRow(props: {
  dayId: string;
  entry: StripEntry<Shot, Scene>;
  coverage: SceneCoverage | undefined;
  canEdit: boolean;
  expanded: boolean;
  targets: readonly MoveTarget[];
  shotActions: ShotRowActions;
  onToggle(): void;
  onRemove(): void;
  onMove(toDayId: string): void;
  onAddMissing(): void;
}) {
  const { entry, dayId, coverage } = props;
  const scene = entry.strip.scene;
  const name = stripSceneName(scene);
  const [confirming, setConfirming] = useState(false);
  const sortable = useSortable({
    id: stripDragId(dayId, entry.sceneId),
    data: { kind: "strip", dayId, sceneId: entry.sceneId, name },
    disabled: !props.canEdit,
  });
  const shotCount = entry.shots.length;
  const newShots = coverage?.unscheduled.length ?? 0;
  const location = scene ? scene.location_name || scene.name || "—" : "Unknown location";
  const multiDay = new Map((coverage?.multiDayShots ?? []).map((shot) => [shot.shotId, shot]));
  const removeStrip = () => (shotCount > 0 ? setConfirming(true) : props.onRemove());
  return (
    <div
      ref={sortable.setNodeRef}
      style={{ transform: CSS.Translate.toString(sortable.transform), transition: sortable.transition }}
      className={cn("relative overflow-hidden rounded-md border border-border bg-card", sortable.isDragging && "opacity-50")}
      data-testid="day-strip-row"
    >
      <span aria-hidden className={cn("absolute bottom-0 left-0 top-0 w-[3px]", sceneColorClass(entry.sceneId))} />
      <div className="group flex items-center gap-2 py-2 pl-3 pr-2">
        {props.canEdit && (
          <button
            type="button"
            aria-label={`Drag scene strip ${name}`}
            className="cursor-grab text-muted-foreground opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
            {...sortable.attributes}
            {...sortable.listeners}
          >
            <Icon name="grip-vertical" size="sm" />
          </button>
        )}
        <TimeStack start={entry.startTime} end={entry.endTime} />
        <button
          type="button"
          aria-label={`${props.expanded ? "Collapse" : "Expand"} ${name}`}
          aria-expanded={props.expanded}
          onClick={props.onToggle}
          className="flex min-w-0 flex-1 items-center gap-2 text-left"
        >
          <Icon name="chevron-right" size="sm" className={cn("shrink-0 transition-transform", props.expanded && "rotate-90")} />
          {/* On a narrow strip the details move to a second line rather than cut the scene's name;
              only a location too long for a line of its own is shortened. */}
          <span className="flex min-w-0 flex-1 flex-wrap items-center gap-x-2 gap-y-0.5">
            {entry.strip.sceneNumber && <span className="shrink-0 text-xs font-semibold">Sc {entry.strip.sceneNumber}</span>}
            <span className="min-w-0 break-words text-sm font-medium">{name}</span>
            {scene && settingText(scene) && <span className="shrink-0 text-xs text-muted-foreground">{settingText(scene)}</span>}
            <span className="min-w-0 truncate text-xs text-muted-foreground" title={location}>
              {location}
            </span>
            {scene?.page_eighths ? (
              <span className="shrink-0 text-xs text-muted-foreground">{formatPageEighths(scene.page_eighths)} pp</span>
            ) : null}
            <ShotCount coverage={coverage} count={shotCount} />
          </span>
        </button>
        <span
          className="shrink-0 text-xs font-medium tabular-nums"
          aria-label={`Scene total ${formatScheduleDuration(entry.durationMinutes)}`}
        >
          {formatScheduleDuration(entry.durationMinutes)}
        </span>
        {props.canEdit && (
          <>
            <EntryActionsMenu label={`Move scene ${name} to another day`} dayId={dayId} targets={props.targets} onMove={props.onMove} />
            <button type="button" aria-label={`Remove scene strip ${name}`} className="rounded p-1 hover:bg-muted" onClick={removeStrip}>
              <Icon name="trash-2" size="sm" />
            </button>
          </>
        )}
      </div>
      {props.canEdit && newShots > 0 && (
        <div className="flex items-center gap-2 bg-amber-500/10 px-3 py-1.5 text-xs text-amber-700">
          <Icon name="plus" size="sm" />
          <span className="flex-1">{`${newShots} ${plural(newShots, "shot", "shots")} added since this scene was scheduled`}</span>
          <Button
            size="sm"
            variant="secondary"
            aria-label={`Add ${newShots} new ${plural(newShots, "shot", "shots")} of ${name} to this day`}
            onClick={props.onAddMissing}
          >
            Add to day
          </Button>
        </div>
      )}
      {props.expanded && (
        <div className="border-t border-border px-2 py-1">
          {coverage?.isSplit && (
            <p
              className={cn(
                "px-2 py-1 text-xs",
                describeShotCoverage(coverage).state === "partial" ? "text-amber-600" : "text-muted-foreground",
              )}
            >
              {describeShotCoverage(coverage).text}
            </p>
          )}
          {shotCount === 0 ? (
            <p className="px-2 py-1 text-xs text-muted-foreground">No shots from this scene on this day yet.</p>
          ) : (
            <SortableContext items={entry.shots.map((timed) => shotDragId(dayId, timed.shot.id))} strategy={verticalListSortingStrategy}>
              {entry.shots.map((timed) => (
                <DayShotRow
                  key={timed.shot.id}
                  dayId={dayId}
                  sceneId={entry.sceneId}
                  timed={timed}
                  multiDay={multiDay.get(timed.shot.id)}
                  canEdit={props.canEdit}
                  targets={props.targets}
                  actions={props.shotActions}
                />
              ))}
            </SortableContext>
          )}
        </div>
      )}
      <ConfirmDialog
        open={confirming}
        title="Remove scene strip?"
        description={
          shotCount === 1
            ? `${name} has 1 shot on this day. Removing the strip will also remove that shot from this day; it will become Unscheduled.`
            : `${name} has ${shotCount} shots on this day. Removing the strip will also remove those shots from this day; they will become Unscheduled.`
        }
        confirmLabel="Remove"
        onConfirm={props.onRemove}
        onClose={() => setConfirming(false)}
      />
    </div>
  );
}
