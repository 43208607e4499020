// One column of the shot board: a day (or the unscheduled shots) with its header and sortable cards.
import { useDroppable } from "@dnd-kit/core";
import { SortableContext, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import type { MouseEvent } from "react";

import { Icon } from "@/components/icons/Icon";
import { MorePopover } from "@/components/primitives/MorePopover";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { cn } from "@/lib/util/cn";

import { columnSummary } from "../model/shotBoard";
import { cardDragId, columnDropId } from "../model/shotDrag";
import { formatDayDate } from "../model/stripboardDays";
import { ShotCard } from "./ShotCard";

export interface BoardColumnDay {
  id: string;
  dayNumber: number;
  label: string | null;
  date: string;
}

export interface ShotBoardColumnProps {
  /** A day id, or the empty text for the unscheduled shots. */
  column: string;
  day: BoardColumnDay | null;
  shots: readonly Shot[];
  scenesById: ReadonlyMap<string, Scene>;
  selection: ReadonlySet<string>;
  canEdit: boolean;
  dragging: boolean;
  onShotClick(shotId: string, event: MouseEvent): void;
  onDeleteDay?(dayId: string): void;
}

function SortableShotCard(props: {
  column: string;
  shot: Shot;
  place: number;
  scene: Scene | undefined;
  selected: boolean;
  canEdit: boolean;
  onClick(event: MouseEvent): void;
}) {
  const sortable = useSortable({
    id: cardDragId(props.column, props.shot.id),
    data: { kind: "shot", column: props.column, shotId: props.shot.id },
    disabled: !props.canEdit,
  });
  return (
    <ShotCard
      shot={props.shot}
      scene={props.scene}
      place={props.place}
      selected={props.selected}
      dragging={sortable.isDragging}
      onClick={props.onClick}
      cardRef={sortable.setNodeRef}
      style={{ transform: CSS.Translate.toString(sortable.transform), transition: sortable.transition }}
      handle={props.canEdit ? { ...sortable.attributes, ...sortable.listeners } : null}
    />
  );
}

function ColumnHeader(props: Pick<ShotBoardColumnProps, "day" | "shots" | "canEdit" | "onDeleteDay">) {
  const { day, shots } = props;
  const count = columnSummary(shots);
  if (!day) {
    return (
      <header className="flex h-[55px] shrink-0 items-center gap-2 border-b border-dashed border-border px-3 text-muted-foreground">
        <div className="min-w-0 flex-1">
          <p className="truncate text-sm font-medium">Unscheduled</p>
          <p className="truncate text-xs">Not yet assigned to a day</p>
        </div>
        <span className="shrink-0 text-xs tabular-nums">{count}</span>
      </header>
    );
  }
  const dayName = `Day ${day.dayNumber}`;
  return (
    <header className="flex h-[55px] shrink-0 items-center gap-2 border-b border-border px-3">
      <span className="shrink-0 rounded bg-muted px-1.5 py-0.5 text-[11px] font-medium">{dayName}</span>
      <div className="min-w-0 flex-1">
        <p className="truncate text-sm font-medium">{day.label?.trim() || dayName}</p>
        <p className="truncate text-xs text-muted-foreground">{formatDayDate(day.date)}</p>
      </div>
      <span className="shrink-0 text-xs tabular-nums text-muted-foreground">{count}</span>
      {props.canEdit && props.onDeleteDay && (
        <MorePopover
          ariaLabel="Day actions"
          align="end"
          items={[
            {
              id: "delete-day",
              label: "Delete day",
              icon: <Icon name="trash-2" size="sm" />,
              destructive: true,
              onSelect: () => props.onDeleteDay?.(day.id),
            },
          ]}
        />
      )}
    </header>
  );
}

function EmptyColumn({ over, unscheduled }: { over: boolean; unscheduled: boolean }) {
  if (over) return <p className="py-6 text-center text-sm text-[var(--accent)]">Drop here</p>;
  if (unscheduled) return <p className="py-6 text-center text-sm text-muted-foreground">Everything is scheduled</p>;
  return (
    <div className="py-6 text-center">
      <p className="text-sm text-muted-foreground">No shots assigned</p>
      <p className="text-xs text-muted-foreground">Drag shots here</p>
    </div>
  );
}

export function ShotBoardColumn(props: ShotBoardColumnProps) {
  const { column, shots } = props;
  const droppable = useDroppable({ id: columnDropId(column), data: { kind: "column", column }, disabled: !props.canEdit });
  const unscheduled = props.day === null;
  return (
    <section
      ref={droppable.setNodeRef}
      aria-label={unscheduled ? "Unscheduled" : `Day ${props.day?.dayNumber} shots`}
      data-testid="shot-board-column"
      className={cn(
        "flex max-h-full min-w-[280px] max-w-[400px] flex-1 basis-[280px] flex-col rounded-lg border bg-[var(--bg-body)]",
        unscheduled ? "border-dashed border-border" : "border-border",
        droppable.isOver && props.dragging && "ring-2 ring-[var(--accent)]",
      )}
    >
      <ColumnHeader day={props.day} shots={shots} canEdit={props.canEdit} onDeleteDay={props.onDeleteDay} />
      <div className="flex min-h-[96px] flex-1 flex-col gap-1.5 overflow-y-auto p-2">
        <SortableContext items={shots.map((shot) => cardDragId(column, shot.id))} strategy={verticalListSortingStrategy}>
          {shots.map((shot, index) => (
            <SortableShotCard
              key={shot.id}
              column={column}
              shot={shot}
              place={index + 1}
              scene={shot.shotlist_scene_id ? props.scenesById.get(shot.shotlist_scene_id) : undefined}
              selected={props.selection.has(shot.id)}
              canEdit={props.canEdit}
              onClick={(event) => props.onShotClick(shot.id, event)}
            />
          ))}
        </SortableContext>
        {shots.length === 0 && <EmptyColumn over={droppable.isOver && props.dragging} unscheduled={unscheduled} />}
      </div>
    </section>
  );
}
