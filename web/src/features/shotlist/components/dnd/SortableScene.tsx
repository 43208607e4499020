// A scene section that editors drag by its header's handle to another place in the scene order.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";

export function SortableScene({
  sceneId,
  disabled,
  children,
}: {
  sceneId: string;
  disabled: boolean;
  children: (handle: ReactNode) => ReactNode;
}) {
  const { setNodeRef, setActivatorNodeRef, listeners, attributes, transform, transition, isDragging } = useSortable({
    id: sceneId,
    data: { kind: "scene" },
    disabled,
  });
  const handle = disabled ? null : (
    <button
      type="button"
      ref={setActivatorNodeRef}
      aria-label="Drag to reorder"
      className="flex h-6 w-4 cursor-grab items-center justify-center text-muted-foreground active:cursor-grabbing"
      {...attributes}
      {...listeners}
    >
      <Icon name="grip-vertical" size="sm" />
    </button>
  );
  return (
    <div
      ref={setNodeRef}
      className={cn(isDragging && "relative z-20 opacity-70 shadow-lg")}
      style={{ transform: CSS.Translate.toString(transform), transition: transition ?? "transform 180ms cubic-bezier(0.32, 0.72, 0, 1)" }}
    >
      {children(handle)}
    </div>
  );
}
