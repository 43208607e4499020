// The schedule's shot views, the shot board and the Gantt view, with what they share: the selection,
// dragging single shots or a selection between days, and the moves those drops make.
import {
  DndContext,
  DragOverlay,
  KeyboardSensor,
  PointerSensor,
  pointerWithin,
  rectIntersection,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { sortableKeyboardCoordinates } from "@dnd-kit/sortable";
import { useCallback, useEffect, useMemo, useState, type MouseEvent } from "react";

import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";

import { GanttView } from "../components/GanttView";
import { ShotBoard } from "../components/ShotBoard";
import { ShotCard } from "../components/ShotCard";
import { useDayShotMutations } from "../data/useDayShotMutations";
import {
  boardOrder,
  buildDayShotMap,
  buildShotDayMap,
  clickSelection,
  draggedShotIds,
  planCellAssign,
  planDrop,
  pruneSelection,
} from "../model/shotBoard";
import { dropTargetOf } from "../model/shotDrag";
import type { ShootDay } from "../model/shootDays";

export type ShotView = "board" | "gantt";

export interface ShotViewsProps {
  view: ShotView;
  projectId: string;
  canEdit: boolean;
  days: readonly (ShootDay & { shots: Shot[] })[];
  unscheduledShots: readonly Shot[];
  shots: readonly Shot[];
  scenes: readonly Scene[];
  scenesById: ReadonlyMap<string, Scene>;
  selection: ReadonlySet<string>;
  onSelectionChange(selection: ReadonlySet<string>): void;
  confirmDelete(dayId: string): void;
}

// A card over another card wins over the column around both; off every droppable, the one the
// dragged card overlaps most.
const shotCollision: CollisionDetection = (args) => {
  const within = pointerWithin(args);
  if (within.length === 0) return rectIntersection(args);
  const card = within.find((hit) => (hit.data?.droppableContainer?.data.current as { kind?: string } | undefined)?.kind === "shot");
  return card ? [card] : within;
};

interface DragState {
  grabbed: string;
  dragged: string[];
}

// The sensors' options stay the same objects from one drawing to the next: new ones would give
// every sortable row new drag listeners, so each change would draw every row again.
const POINTER = { activationConstraint: { distance: 6 } };
const KEYBOARD = { coordinateGetter: sortableKeyboardCoordinates };

export function ShotViews(props: ShotViewsProps) {
  const { days, unscheduledShots, selection, onSelectionChange, canEdit } = props;
  const { moveShots } = useDayShotMutations(props.projectId);
  const [drag, setDrag] = useState<DragState | null>(null);
  const sensors = useSensors(useSensor(PointerSensor, POINTER), useSensor(KeyboardSensor, KEYBOARD));

  const dayShotMap = useMemo(() => buildDayShotMap(days, unscheduledShots), [days, unscheduledShots]);
  const shotDayMap = useMemo(() => buildShotDayMap(days, unscheduledShots), [days, unscheduledShots]);
  const order = useMemo(
    () =>
      boardOrder(
        dayShotMap,
        days.map((day) => day.id),
      ),
    [dayShotMap, days],
  );
  const shotById = useMemo(() => new Map(props.shots.map((shot) => [shot.id, shot])), [props.shots]);

  // Shots that left the shot list leave the selection too.
  useEffect(() => {
    const next = pruneSelection(selection, new Set(shotById.keys()));
    if (next !== selection) onSelectionChange(next);
  }, [onSelectionChange, selection, shotById]);

  const onShotClick = useCallback(
    (shotId: string, event: MouseEvent) =>
      onSelectionChange(clickSelection(selection, shotId, event.metaKey || event.ctrlKey || event.shiftKey)),
    [onSelectionChange, selection],
  );
  const onAssign = (shotId: string, dayId: string) => {
    if (!canEdit) return;
    const move = planCellAssign({ shotId, dayId, dayShotMap, shotDayMap });
    if (move) moveShots.mutate(move);
  };

  const onDragStart = (event: DragStartEvent) => {
    const grabbed = (event.active.data.current as { shotId?: string } | undefined)?.shotId;
    if (grabbed) setDrag({ grabbed, dragged: draggedShotIds(grabbed, selection, order) });
  };
  const onDragEnd = (event: DragEndEvent) => {
    const current = drag;
    setDrag(null);
    if (!current) return;
    const target = dropTargetOf(event.over?.data.current);
    if (!target) return;
    const move = planDrop({ dragged: current.dragged, target, dayShotMap, shotDayMap });
    if (move) moveShots.mutate(move);
    onSelectionChange(new Set(current.dragged));
  };

  const grabbedShot = drag ? shotById.get(drag.grabbed) : undefined;
  const grabbedColumn = drag ? (dayShotMap[shotDayMap.get(drag.grabbed) ?? ""] ?? []) : [];
  const grabbedPlace = drag ? grabbedColumn.indexOf(drag.grabbed) + 1 : 0;
  const overlayScene = grabbedShot?.shotlist_scene_id ? props.scenesById.get(grabbedShot.shotlist_scene_id) : undefined;
  return (
    <DndContext
      sensors={canEdit ? sensors : []}
      collisionDetection={shotCollision}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDrag(null)}
    >
      {props.view === "gantt" ? (
        <GanttView
          days={days}
          shots={props.shots}
          scenes={props.scenes}
          shotDayMap={shotDayMap}
          selection={selection}
          canEdit={canEdit}
          onShotClick={onShotClick}
          onAssign={onAssign}
        />
      ) : (
        <ShotBoard
          days={days}
          unscheduledShots={unscheduledShots}
          scenesById={props.scenesById}
          selection={selection}
          canEdit={canEdit}
          dragging={drag !== null}
          onShotClick={onShotClick}
          onDeleteDay={props.confirmDelete}
        />
      )}
      <DragOverlay dropAnimation={null}>
        {grabbedShot && drag ? (
          <div className="relative w-[260px]" data-testid="shot-drag-overlay">
            <ShotCard shot={grabbedShot} scene={overlayScene} place={grabbedPlace > 0 ? grabbedPlace : null} className="shadow-lg" />
            {drag.dragged.length > 1 && (
              <span className="absolute -right-2 -top-2 flex h-6 min-w-6 items-center justify-center rounded-full bg-[var(--accent)] px-1.5 text-xs font-semibold text-white">
                {`+${drag.dragged.length - 1}`}
              </span>
            )}
          </div>
        ) : null}
      </DragOverlay>
    </DndContext>
  );
}
