// A group's tabs as a horizontal sortable list; dragging one below the strip is the split drag.
import { DndContext, PointerSensor, useSensor, useSensors } from "@dnd-kit/core";
import { horizontalListSortingStrategy, SortableContext, useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { Fragment, type ReactNode } from "react";

import { useSplitDrag } from "./splitDragStore";
import { useTabSplitDrag } from "./useTabSplitDrag";
import type { TabGroupRef } from "./tabSplitInfo";

const ACTIVATION = { distance: 8 };

function TabSlot({ id, children }: { id: string; children: ReactNode }) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id });
  const drag = useSplitDrag();
  const below = isDragging && drag.active && drag.outsideStrip;
  return (
    <span
      ref={setNodeRef}
      data-tab-sortable=""
      data-testid={`desktop-tab-slot-${id}`}
      data-open="1"
      data-lifted={isDragging ? "1" : "0"}
      {...attributes}
      {...listeners}
      // The tab itself is the control; the slot only carries the drag.
      role={undefined}
      tabIndex={undefined}
      style={{
        display: "inline-flex",
        position: "relative",
        zIndex: isDragging ? 10 : undefined,
        // Below the strip the ghost stands in for the tab; in the strip the tab follows the pointer.
        transform: below ? undefined : CSS.Translate.toString(transform),
        transition,
        opacity: below ? 0.28 : 1,
      }}
    >
      {children}
    </span>
  );
}

export interface SortableTabListProps {
  group: TabGroupRef;
  keys: readonly string[];
  reorder: (fromKey: string, toKey: string) => void;
  wrap: (key: string, slot: ReactNode) => ReactNode;
  renderTab: (key: string) => ReactNode;
}

export function SortableTabList({ group, keys, reorder, wrap, renderTab }: SortableTabListProps) {
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: ACTIVATION }));
  const drag = useTabSplitDrag(group, reorder);
  return (
    <DndContext sensors={sensors} autoScroll={false} {...drag}>
      <SortableContext items={[...keys]} strategy={horizontalListSortingStrategy}>
        {keys.map((key) => {
          const tab = renderTab(key);
          return tab === null ? null : <Fragment key={key}>{wrap(key, <TabSlot id={key}>{tab}</TabSlot>)}</Fragment>;
        })}
      </SortableContext>
    </DndContext>
  );
}
