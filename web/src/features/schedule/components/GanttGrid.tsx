// The day grid of the Gantt view: a column per day, the shot's bar in its day's cell, every cell a
// drop target and, for other days, a click that sends the shot there.
import { useDraggable, useDroppable } from "@dnd-kit/core";
import type { MouseEvent } from "react";

import type { Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import type { GanttRow } from "../model/ganttRows";
import { sceneColorClass } from "../model/scheduleColors";
import { shotTypeAbbreviation } from "../model/shotBoard";
import { barDragId, cellDropId } from "../model/shotDrag";

export interface GanttDay {
  id: string;
  dayNumber: number;
  date: Date | null;
  rawDate: string;
  today: boolean;
}

export const GANTT_HEADER_HEIGHT = 56;
export const GANTT_GROUP_HEIGHT = 32;
export const GANTT_SHOT_HEIGHT = 36;
const MIN_DAY_WIDTH = 96;

export const ganttBarText = (shot: Shot) => `${shot.shot_number?.trim() || "?"} · ${shotTypeAbbreviation(shot.type)}`;

function ShotBar(props: { shot: Shot; selected: boolean; canEdit: boolean; onClick(event: MouseEvent): void }) {
  const drag = useDraggable({ id: barDragId(props.shot.id), data: { kind: "bar", shotId: props.shot.id }, disabled: !props.canEdit });
  const text = ganttBarText(props.shot);
  return (
    <button
      ref={drag.setNodeRef}
      type="button"
      aria-label={`Shot ${text}`}
      data-testid="gantt-bar"
      className={cn(
        "flex h-6 w-full items-center truncate rounded px-2 text-xs font-medium text-white",
        sceneColorClass(props.shot.shotlist_scene_id),
        props.selected && "ring-2 ring-[var(--accent)] ring-offset-1",
        drag.isDragging && "opacity-40",
        props.canEdit && "cursor-grab",
      )}
      {...drag.attributes}
      {...drag.listeners}
      aria-pressed={props.selected}
      onClick={(event) => {
        event.stopPropagation();
        props.onClick(event);
      }}
    >
      {text}
    </button>
  );
}

function DayCell(props: {
  shot: Shot;
  day: GanttDay;
  holdsBar: boolean;
  selected: boolean;
  canEdit: boolean;
  onShotClick(shotId: string, event: MouseEvent): void;
  onAssign(shotId: string, dayId: string): void;
}) {
  const { shot, day } = props;
  const drop = useDroppable({ id: cellDropId(shot.id, day.id), data: { kind: "column", column: day.id }, disabled: !props.canEdit });
  const clickable = props.canEdit && !props.holdsBar;
  return (
    <div
      ref={drop.setNodeRef}
      role={clickable ? "button" : undefined}
      aria-label={clickable ? `Move shot ${ganttBarText(shot)} to day ${day.dayNumber}` : undefined}
      data-testid="gantt-cell"
      data-day-id={day.id}
      onClick={clickable ? () => props.onAssign(shot.id, day.id) : undefined}
      className={cn(
        "flex items-center border-r border-[var(--border-sub)] px-1",
        day.today && "bg-[color-mix(in_srgb,var(--accent)_6%,transparent)]",
        clickable && "cursor-pointer hover:bg-[var(--bg-hover)]",
        drop.isOver && "bg-[color-mix(in_srgb,var(--accent)_14%,transparent)]",
      )}
    >
      {props.holdsBar && (
        <ShotBar shot={shot} selected={props.selected} canEdit={props.canEdit} onClick={(event) => props.onShotClick(shot.id, event)} />
      )}
    </div>
  );
}

export function GanttGrid(props: {
  days: readonly GanttDay[];
  rows: readonly GanttRow<Shot>[];
  shotDayMap: ReadonlyMap<string, string | null>;
  selection: ReadonlySet<string>;
  canEdit: boolean;
  onShotClick(shotId: string, event: MouseEvent): void;
  onAssign(shotId: string, dayId: string): void;
}) {
  const { days } = props;
  const columns = { gridTemplateColumns: `repeat(${days.length}, minmax(${MIN_DAY_WIDTH}px, 1fr))` };
  const todayIndex = days.findIndex((day) => day.today);
  return (
    <div className="relative" style={{ minWidth: days.length * MIN_DAY_WIDTH }} data-testid="gantt-grid">
      <div
        className="sticky top-0 z-10 grid border-b border-border bg-[var(--bg-body)]"
        style={{ ...columns, height: GANTT_HEADER_HEIGHT }}
      >
        {days.map((day) => (
          <div
            key={day.id}
            role="columnheader"
            data-day-id={day.id}
            className={cn(
              "flex flex-col items-center justify-center border-r border-[var(--border-sub)] text-xs",
              day.today && "bg-[color-mix(in_srgb,var(--accent)_6%,transparent)]",
            )}
          >
            <span className="text-muted-foreground">
              {day.date?.toLocaleDateString(undefined, { weekday: "short" }) ?? `Day ${day.dayNumber}`}
            </span>
            <span className="font-medium">
              {day.date?.toLocaleDateString(undefined, { month: "short", day: "numeric" }) ?? day.rawDate}
            </span>
          </div>
        ))}
      </div>
      {props.rows.length === 0 ? (
        <p className="p-6 text-center text-sm text-muted-foreground">No shots in shotlist</p>
      ) : (
        props.rows.map((row) =>
          row.kind === "group" ? (
            <div key={row.key} className="border-b border-[var(--border-sub)] bg-muted/40" style={{ height: GANTT_GROUP_HEIGHT }} />
          ) : (
            <div key={row.key} className="grid border-b border-[var(--border-sub)]" style={{ ...columns, height: GANTT_SHOT_HEIGHT }}>
              {days.map((day) => (
                <DayCell
                  key={day.id}
                  shot={row.shot}
                  day={day}
                  holdsBar={props.shotDayMap.get(row.shot.id) === day.id}
                  selected={props.selection.has(row.shot.id)}
                  canEdit={props.canEdit}
                  onShotClick={props.onShotClick}
                  onAssign={props.onAssign}
                />
              ))}
            </div>
          ),
        )
      )}
      {todayIndex >= 0 && (
        <span
          aria-hidden
          data-testid="gantt-today-line"
          className="pointer-events-none absolute bottom-0 top-0 w-px bg-[var(--accent)]"
          style={{ left: `${((todayIndex + 0.5) / days.length) * 100}%` }}
        />
      )}
    </div>
  );
}
