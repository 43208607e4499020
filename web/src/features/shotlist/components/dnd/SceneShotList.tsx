// A scene's shots as one sortable list that also takes shots dropped from other scenes; editors
// drag a shot by its handle, shots without a scene stay where they are.
import type { ReactNode } from "react";

import type { Scene, Shot } from "../../data/shotlistRows";
import { SceneShotsDropZone } from "./SceneShotsDropZone";
import { SortableShot } from "./SortableShot";

export function SceneShotList({
  scene,
  shots,
  canEdit,
  children,
}: {
  scene: Scene | null;
  shots: readonly Shot[];
  canEdit: boolean;
  children: (shot: Shot, dragHandle: ReactNode) => ReactNode;
}) {
  return (
    <SceneShotsDropZone sceneId={scene?.id ?? null} shotIds={shots.map((shot) => shot.id)} layout="list" className="min-h-2">
      {shots.map((shot) => (
        <SortableShot key={shot.id} shotId={shot.id} sceneId={scene?.id ?? null} disabled={!canEdit || !scene}>
          {(handle) => children(shot, handle)}
        </SortableShot>
      ))}
    </SceneShotsDropZone>
  );
}
