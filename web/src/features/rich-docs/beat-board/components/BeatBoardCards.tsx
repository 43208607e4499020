// The beats as a centred list (one column) or a grid (two to four), reordered by dragging a card
// by its handle: a mouse drag starts after 8 px, a touch drag after a 200 ms press.
import {
  closestCenter,
  DndContext,
  DragOverlay,
  KeyboardSensor,
  PointerSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragStartEvent,
  pointerWithin,
} from "@dnd-kit/core";
import {
  arrayMove,
  rectSortingStrategy,
  SortableContext,
  sortableKeyboardCoordinates,
  verticalListSortingStrategy,
} from "@dnd-kit/sortable";
import { useState } from "react";
import type * as Y from "yjs";

import type { Beat } from "../model/beatBoardContent";
import { moveBeat, reorderBeats } from "../model/beatBoardDoc";
import { BeatCard, beatColorProperties, type BeatCardProps } from "./BeatCard";

export const EMPTY_BOARD = "No beats yet. Click “Add Beat” to get started.";

const GRID_CLASSES: Record<number, string> = {
  2: "grid grid-cols-1 gap-3 sm:grid-cols-2",
  3: "grid grid-cols-1 gap-3 sm:grid-cols-2 lg:grid-cols-3",
  4: "grid grid-cols-1 gap-3 sm:grid-cols-2 lg:grid-cols-4",
};

// The card under the pointer, else the nearest one.
const underPointerFirst: CollisionDetection = (args) => {
  const within = pointerWithin(args);
  return within.length > 0 ? within : closestCenter(args);
};

type CardActions = Pick<BeatCardProps, "onPreset" | "onCustom" | "onRemoveFromPalette" | "onDelete">;

export interface BeatBoardCardsProps {
  doc: Y.Doc;
  beats: readonly Beat[];
  palette: readonly string[];
  columns: number;
  readOnly: boolean;
  focusColors: ReadonlyMap<string, string>;
  actionsFor: (beat: Beat) => CardActions;
  /** Each move is an undo step of its own. */
  onDiscreteAction: (action: () => void) => void;
}

function FloatingCard({ beat }: { beat: Beat }) {
  return (
    <div
      className="rounded-lg border border-black/10 p-3 shadow-lg"
      style={{ ...beatColorProperties(beat.color), background: "var(--rk-beat-tint)", transform: "scale(1.008)" }}
    >
      <div className="font-semibold">{beat.title || "Untitled"}</div>
      <div className="text-sm">{beat.description || "No description"}</div>
    </div>
  );
}

export function BeatBoardCards({ doc, beats, palette, columns, readOnly, focusColors, actionsFor, onDiscreteAction }: BeatBoardCardsProps) {
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 8 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 200, tolerance: 8 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const [dragged, setDragged] = useState<Beat | null>(null);
  const grid = columns > 1;
  const ids = beats.map((beat) => beat.id);

  const onDragStart = ({ active }: DragStartEvent) => setDragged(beats.find((beat) => beat.id === active.id) ?? null);
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setDragged(null);
    if (!over || over.id === active.id || beats.length < 2) return;
    const from = ids.indexOf(String(active.id));
    const to = ids.indexOf(String(over.id));
    if (from < 0 || to < 0) return;
    onDiscreteAction(() => {
      if (grid) reorderBeats(doc, arrayMove(ids, from, to));
      else moveBeat(doc, String(active.id), to);
    });
  };

  if (beats.length === 0) return <p className="py-12 text-center text-sm">{EMPTY_BOARD}</p>;

  return (
    <DndContext
      sensors={sensors}
      collisionDetection={underPointerFirst}
      onDragStart={onDragStart}
      onDragEnd={onDragEnd}
      onDragCancel={() => setDragged(null)}
      autoScroll={{ threshold: { x: 0.2, y: 0.24 }, acceleration: 13.2 }}
    >
      <SortableContext items={ids} strategy={grid ? rectSortingStrategy : verticalListSortingStrategy}>
        <div className={grid ? GRID_CLASSES[columns] : "mx-auto flex max-w-3xl flex-col gap-3"} data-testid="beat-board-cards">
          {beats.map((beat) => (
            <BeatCard
              key={beat.id}
              doc={doc}
              beat={beat}
              palette={palette}
              readOnly={readOnly}
              grid={grid}
              focusColor={focusColors.get(beat.id)}
              {...actionsFor(beat)}
            />
          ))}
        </div>
      </SortableContext>
      <DragOverlay dropAnimation={{ duration: 420 }}>{dragged ? <FloatingCard beat={dragged} /> : null}</DragOverlay>
    </DndContext>
  );
}
