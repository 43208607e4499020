// The column chooser's list: each column's row drags into a new place (pointer, touch or
// keyboard) and switches the column on or off; under it, adding a field and resetting the layout.
import {
  closestCenter,
  DndContext,
  KeyboardSensor,
  MouseSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type Announcements,
  type DragEndEvent,
} from "@dnd-kit/core";
import { arrayMove, SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Switch } from "@/components/primitives/Switch/Switch";

export interface ChooserColumn {
  key: string;
  label: string;
  locked?: boolean;
}

function ChooserRow({ column, visible, onToggle }: { column: ChooserColumn; visible: boolean; onToggle: (key: string) => void }) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id: column.key });
  return (
    <li
      ref={setNodeRef}
      data-column-key={column.key}
      className="flex h-9 items-center gap-2 bg-popover"
      style={{ transform: CSS.Transform.toString(transform), transition, opacity: isDragging ? 0.6 : 1 }}
    >
      <button
        type="button"
        ref={setActivatorNodeRef}
        aria-label={`Drag ${column.label}`}
        {...attributes}
        {...listeners}
        className="inline-flex items-center justify-center text-muted-foreground"
        style={{ width: 20, height: 28, cursor: "grab", touchAction: "none" }}
      >
        <Icon name="grip-vertical" size="sm" />
      </button>
      <span className="min-w-0 flex-1 truncate text-sm">{column.label}</span>
      <Switch aria-label={column.label} checked={visible} disabled={column.locked} onCheckedChange={() => onToggle(column.key)} />
    </li>
  );
}

export function ColumnVisibilityMenu({
  columns,
  isVisible,
  onToggle,
  onReorder,
  onAddField,
  addFieldLabel = "Add Field",
  onReset,
}: {
  columns: readonly ChooserColumn[];
  isVisible: (key: string) => boolean;
  onToggle: (key: string) => void;
  onReorder: (order: string[]) => void;
  onAddField?: () => void;
  addFieldLabel?: string;
  onReset?: () => void;
}) {
  // Distance and delay keep a click on the grip and a scroll of the list from starting a drag.
  const sensors = useSensors(
    useSensor(MouseSensor, { activationConstraint: { distance: 8 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 250, tolerance: 5 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const keys = columns.map((column) => column.key);
  const labelOf = (id: unknown) => columns.find((column) => column.key === id)?.label ?? String(id);
  // Screen readers hear the columns by their labels rather than their keys.
  const announcements: Announcements = {
    onDragStart: ({ active }) => `Picked up ${labelOf(active.id)}.`,
    onDragOver: ({ active, over }) =>
      over ? `${labelOf(active.id)} is over ${labelOf(over.id)}.` : `${labelOf(active.id)} is over no column.`,
    onDragEnd: ({ active, over }) =>
      over ? `${labelOf(active.id)} was dropped on ${labelOf(over.id)}.` : `${labelOf(active.id)} was dropped.`,
    onDragCancel: ({ active }) => `Moving ${labelOf(active.id)} was cancelled.`,
  };
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    onReorder(arrayMove(keys, keys.indexOf(String(active.id)), keys.indexOf(String(over.id))));
  };
  return (
    <>
      <p className="text-sm font-medium">Visible columns</p>
      <p className="mb-2 text-xs text-muted-foreground">Drag to reorder</p>
      <DndContext sensors={sensors} collisionDetection={closestCenter} accessibility={{ announcements }} onDragEnd={onDragEnd}>
        <SortableContext items={keys} strategy={verticalListSortingStrategy}>
          <ul aria-label="Visible columns" className="overflow-y-auto" style={{ maxHeight: "75vh" }}>
            {columns.map((column) => (
              <ChooserRow key={column.key} column={column} visible={isVisible(column.key)} onToggle={onToggle} />
            ))}
          </ul>
        </SortableContext>
      </DndContext>
      <div className="mt-2 flex flex-col gap-1">
        {onAddField ? (
          <Button variant="secondary" size="sm" onClick={onAddField}>
            {addFieldLabel}
          </Button>
        ) : null}
        {onReset ? (
          <Button variant="ghost" size="sm" onClick={onReset}>
            Reset column layout
          </Button>
        ) : null}
      </div>
    </>
  );
}
