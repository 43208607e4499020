// Dropping a dragged shot: onto a shot of its own scene it takes that shot's place; onto a shot of
// another scene, or onto that scene's list, it moves there with the next free ID of that scene.
import {
  closestCenter,
  KeyboardSensor,
  PointerSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { arrayMove, sortableKeyboardCoordinates } from "@dnd-kit/sortable";
import { useState } from "react";

import type { Scene, Shot } from "../data/shotlistRows";
import { UNASSIGNED } from "../data/shotlistRows";
import type { useShotlistShots } from "../data/useShotlistShots";
import { placeShotInScene, sceneOfDropTarget } from "../model/shotPlacement";
import type { ShotDragData } from "../components/dnd/SortableShot";

type Shots = ReturnType<typeof useShotlistShots>;

// A dragged scene lands only on scenes; a dragged shot on shots and the scenes' shot lists.
const collisionDetection: CollisionDetection = (args) => {
  const draggingScene = args.active.data.current?.kind === "scene";
  const droppableContainers = args.droppableContainers.filter((container) => (container.data.current?.kind === "scene") === draggingScene);
  return closestCenter({ ...args, droppableContainers });
};

// The sensors' options stay the same objects from one drawing to the next: new ones would give
// every sortable row a new drag handle, so each change on the page would draw every row again.
const POINTER = { activationConstraint: { distance: 8 } };
const TOUCH = { activationConstraint: { delay: 250, tolerance: 5 } };
const KEYBOARD = { coordinateGetter: sortableKeyboardCoordinates };

export function useShotDragAndDrop({
  canEdit,
  scenes,
  shots,
  numberingStyle,
  reorderScenes,
}: {
  canEdit: boolean;
  scenes: readonly Scene[];
  shots: Shots;
  numberingStyle: string;
  reorderScenes: (orderedIds: string[]) => void;
}) {
  const sensors = useSensors(useSensor(PointerSensor, POINTER), useSensor(TouchSensor, TOUCH), useSensor(KeyboardSensor, KEYBOARD));
  const [dragged, setDragged] = useState<Shot | null>(null);

  const onDragStart = (event: DragStartEvent) => setDragged(shots.shots.find((shot) => shot.id === event.active.id) ?? null);

  const onDragEnd = (event: DragEndEvent) => {
    setDragged(null);
    const { active, over } = event;
    if (!canEdit || !over || over.id === active.id) return;
    if (active.data.current?.kind === "scene") {
      const ids = scenes.map((scene) => scene.id);
      const from = ids.indexOf(String(active.id));
      const to = ids.indexOf(String(over.id));
      if (from >= 0 && to >= 0) reorderScenes(arrayMove(ids, from, to));
      return;
    }
    const from = (active.data.current as ShotDragData | undefined)?.sceneId ?? null;
    const overShot = over.data.current as ShotDragData | undefined;
    const targetScene = overShot?.kind === "shot" ? overShot.sceneId : sceneOfDropTarget(String(over.id));
    if (!targetScene) return;
    const targetShots = shots.shotsByScene[targetScene] ?? [];
    if (targetScene === from) {
      // Dropped on its own scene's list outside any shot: nothing moves.
      if (overShot?.kind !== "shot") return;
      const ids = targetShots.map((shot) => shot.id);
      const order = arrayMove(ids, ids.indexOf(String(active.id)), ids.indexOf(String(over.id)));
      shots.reorderShots.mutate(order);
      return;
    }
    const overIndex = overShot?.kind === "shot" ? targetShots.findIndex((shot) => shot.id === over.id) : -1;
    const placement = placeShotInScene(
      { sceneId: targetScene, sceneIndex: scenes.findIndex((scene) => scene.id === targetScene) },
      targetShots,
      overIndex < 0 ? targetShots.length : overIndex,
      numberingStyle,
      shots.shots.filter((shot) => (shot.shotlist_scene_id ?? UNASSIGNED) !== UNASSIGNED).length,
    );
    shots.moveShotToScene.mutate({
      shotId: String(active.id),
      shotlistSceneId: placement.shotlist_scene_id,
      position: placement.position,
      shotNumber: placement.shot_number,
    });
  };

  return { sensors, collisionDetection, dragged, onDragStart, onDragEnd, onDragCancel: () => setDragged(null) };
}
