// One shot inside a strip of the day editor: its times, label, day-only duration and actions.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";

import { Icon } from "@/components/icons/Icon";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import type { Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import type { TimedShot } from "../model/dayTimeline";
import { formatScheduleDuration } from "../model/scheduleTiming";
import { describeMultiDayShot, type MultiDayShot } from "../model/shotCoverage";
import { DurationInput } from "./DurationInput";
import { EntryActionsMenu, type MoveTarget } from "./EntryActionsMenu";
import { TimeStack } from "./TimeStack";

export const shotDragId = (dayId: string, shotId: string) => `shot:${dayId}:${shotId}`;

export const shotLabel = (shot: Shot) => shot.shot_number?.trim() || shot.description || "Shot";

export interface ShotRowActions {
  onRemove(shotId: string): void;
  onMove(shotId: string, toDayId: string): void;
  onCopy(shotId: string, toDayId: string): void;
  onDuration(shotId: string, minutes: number): void;
}

export function DayShotRow(props: {
  dayId: string;
  sceneId: string;
  timed: TimedShot<Shot>;
  multiDay: MultiDayShot | undefined;
  canEdit: boolean;
  targets: readonly MoveTarget[];
  actions: ShotRowActions;
}) {
  const { timed, dayId } = props;
  const shot = timed.shot;
  const label = shotLabel(shot);
  const sortable = useSortable({
    id: shotDragId(dayId, shot.id),
    data: { kind: "shot", dayId, sceneId: props.sceneId, shotId: shot.id },
    disabled: !props.canEdit,
  });
  const multiText = props.multiDay && props.multiDay.dayNumbers.length > 1 ? describeMultiDayShot(props.multiDay) : null;
  return (
    <div
      ref={sortable.setNodeRef}
      style={{ transform: CSS.Translate.toString(sortable.transform), transition: sortable.transition }}
      className={cn("group flex items-center gap-2 rounded px-2 py-1 text-sm hover:bg-muted", sortable.isDragging && "opacity-50")}
      data-testid="day-shot-row"
    >
      {props.canEdit && (
        <button
          type="button"
          aria-label={`Drag shot ${label}`}
          className="cursor-grab text-muted-foreground opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
          {...sortable.attributes}
          {...sortable.listeners}
        >
          <Icon name="grip-vertical" size="sm" />
        </button>
      )}
      <TimeStack start={timed.startTime} end={timed.endTime} compact />
      <span className="shrink-0 font-medium">{label}</span>
      {multiText && (
        <LabeledTooltip label={multiText} side="top" delayDuration={150}>
          <span role="img" aria-label={multiText} className="text-amber-500">
            <Icon name="info" size="sm" />
          </span>
        </LabeledTooltip>
      )}
      <span className="min-w-0 flex-1 truncate text-muted-foreground" title={shot.description ?? undefined}>
        {shot.description || "—"}
      </span>
      {timed.override !== null && (
        <LabeledTooltip label="Custom duration for this day. Clear to restore the shotlist value.">
          <span
            aria-label="Shot duration overridden on this day"
            className="rounded bg-amber-500/15 px-1 text-[10px] uppercase text-amber-600"
          >
            override
          </span>
        </LabeledTooltip>
      )}
      {props.canEdit ? (
        <DurationInput
          compact
          presetsInPortal
          value={timed.durationMinutes}
          onChange={(minutes) => props.actions.onDuration(shot.id, minutes)}
        />
      ) : (
        <span className="text-xs tabular-nums">{formatScheduleDuration(timed.durationMinutes)}</span>
      )}
      {props.canEdit && (
        <EntryActionsMenu
          label={`Actions for shot ${label}`}
          dayId={dayId}
          targets={props.targets}
          onRemove={() => props.actions.onRemove(shot.id)}
          onMove={(to) => props.actions.onMove(shot.id, to)}
          onCopy={(to) => props.actions.onCopy(shot.id, to)}
        />
      )}
    </div>
  );
}
