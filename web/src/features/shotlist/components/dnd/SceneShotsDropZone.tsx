// A scene's list of shots as a drop target: a shot dropped here, and not on one of its shots,
// goes to the end of the scene.
import { useDroppable } from "@dnd-kit/core";
import { SortableContext, verticalListSortingStrategy, rectSortingStrategy } from "@dnd-kit/sortable";
import type { ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { SCENE_SHOTS_DROP_PREFIX } from "../../model/shotPlacement";

export function SceneShotsDropZone({
  sceneId,
  shotIds,
  layout,
  className,
  children,
}: {
  sceneId: string | null;
  shotIds: readonly string[];
  layout: "list" | "grid";
  className?: string;
  children: ReactNode;
}) {
  const { setNodeRef, isOver } = useDroppable({
    id: `${SCENE_SHOTS_DROP_PREFIX}${sceneId ?? ""}`,
    data: { kind: "scene-shots" },
    disabled: !sceneId,
  });
  return (
    <SortableContext items={shotIds as string[]} strategy={layout === "grid" ? rectSortingStrategy : verticalListSortingStrategy}>
      <div ref={setNodeRef} data-drop-scene={sceneId ?? undefined} className={cn(className, isOver && "bg-primary/5")}>
        {children}
      </div>
    </SortableContext>
  );
}
