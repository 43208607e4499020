// A shot that can be dragged within its scene and into another scene's list: the element that
// moves and the handle that starts the drag (editors only).
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useMemo, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

export interface ShotDragData {
  kind: "shot";
  sceneId: string | null;
}

export function SortableShot({
  shotId,
  sceneId,
  disabled,
  className,
  children,
}: {
  shotId: string;
  sceneId: string | null;
  disabled: boolean;
  className?: string;
  children: (handle: ReactNode) => ReactNode;
}) {
  const { setNodeRef, setActivatorNodeRef, listeners, attributes, transform, transition, isDragging } = useSortable({
    id: shotId,
    data: { kind: "shot", sceneId } satisfies ShotDragData,
    disabled,
  });
  // The same handle element while nothing of it changes, so a memoised row that receives it is
  // not drawn again whenever the list around it is.
  const handle = useMemo(
    () =>
      disabled ? null : (
        <button
          type="button"
          ref={setActivatorNodeRef}
          aria-label="Drag to move shot"
          className="flex h-6 w-4 cursor-grab items-center justify-center text-muted-foreground active:cursor-grabbing"
          {...attributes}
          {...listeners}
        >
          <Icon name="grip-vertical" size="sm" />
        </button>
      ),
    [disabled, setActivatorNodeRef, attributes, listeners],
  );
  return (
    <div
      ref={setNodeRef}
      className={cn(className, isDragging && "relative z-10 opacity-40")}
      style={{ transform: CSS.Translate.toString(transform), transition }}
    >
      {children(handle)}
    </div>
  );
}
