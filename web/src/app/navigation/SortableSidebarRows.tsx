// Sidebar rows that can be dragged into a new order (the pinned documents). A drag starts after a
// few pixels, so a click still opens the row.
import { closestCenter, DndContext, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { arrayMove, SortableContext, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";

import { SidebarNavRow, type SidebarRow } from "./SidebarNavRow";

const keyOf = (row: SidebarRow) => row.rowKey ?? row.id;

function SortableRow({ row, collapsed }: { row: SidebarRow; collapsed: boolean }) {
  const { rowKey: _key, ...props } = row;
  const sortable = useSortable({ id: keyOf(row) });
  return (
    <div
      ref={sortable.setNodeRef}
      {...sortable.attributes}
      {...sortable.listeners}
      role="listitem"
      style={{
        transform: CSS.Transform.toString(sortable.transform),
        transition: sortable.transition,
        opacity: sortable.isDragging ? 0.6 : 1,
      }}
    >
      <SidebarNavRow {...props} collapsed={collapsed} />
    </div>
  );
}

export function SortableSidebarRows({
  rows,
  collapsed,
  onReorder,
}: {
  rows: readonly SidebarRow[];
  collapsed: boolean;
  onReorder(rowKeys: string[]): void;
}) {
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 5 } }));
  const keys = rows.map(keyOf);
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    onReorder(arrayMove(keys, keys.indexOf(String(active.id)), keys.indexOf(String(over.id))));
  };
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <SortableContext items={keys} strategy={verticalListSortingStrategy}>
        <div role="list" className="flex flex-col" style={{ gap: 12 }}>
          {rows.map((row) => (
            <SortableRow key={keyOf(row)} row={row} collapsed={collapsed} />
          ))}
        </div>
      </SortableContext>
    </DndContext>
  );
}
