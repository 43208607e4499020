// The sheet's sections as rows that reorder by dragging their grip (a click on the row selects the
// block; a click on the grip does nothing). Dropping a row hands the new order of every block on.
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";

import { Icon } from "@/components/icons/Icon";
import { kebabNameOf } from "@/lib/icons/iconNames";
import { cn } from "@/lib/util/cn";

import { sectionBlocks } from "../../model/blockLibrary";
import { blockKind, isBlockHidden, type CallsheetBlock, type CallsheetLayout } from "../../model/layout";
import { orderAfterDrop } from "../../model/layoutOperations";

export interface SortableSectionsProps {
  layout: CallsheetLayout;
  selectedBlockId: string | null;
  onSelectBlock: (blockId: string) => void;
  onToggleBlockHidden: (blockId: string) => void;
  onReorderBlocks: (orderedIds: string[]) => void;
}

function SectionRow({
  block,
  selected,
  onSelect,
  onToggleHidden,
}: {
  block: CallsheetBlock;
  selected: boolean;
  onSelect: () => void;
  onToggleHidden: () => void;
}) {
  const sortable = useSortable({ id: block.id });
  const kind = blockKind(block.type);
  const hidden = isBlockHidden(block);
  const label = kind?.label ?? block.type;
  return (
    <li
      ref={sortable.setNodeRef}
      data-section-id={block.id}
      aria-current={selected ? "true" : undefined}
      onClick={onSelect}
      className={cn(
        "flex cursor-pointer items-center gap-2 rounded-md px-1.5 py-1 text-sm hover:bg-[var(--bg-hover)]",
        selected && "bg-[var(--bg-hover)] ring-1 ring-[var(--accent)]",
      )}
      style={{
        transform: CSS.Transform.toString(sortable.transform),
        transition: sortable.transition,
        opacity: sortable.isDragging ? 0.5 : hidden ? 0.55 : 1,
      }}
    >
      <button
        type="button"
        aria-label={`Reorder ${label}`}
        className="cursor-grab touch-none text-[var(--text-ter)]"
        onClick={(event) => event.stopPropagation()}
        {...sortable.attributes}
        {...sortable.listeners}
      >
        <Icon name="grip-vertical" size="sm" />
      </button>
      <span className="flex h-6 w-6 items-center justify-center rounded bg-[color-mix(in_srgb,var(--accent)_12%,transparent)] text-[var(--accent)]">
        <Icon name={kebabNameOf(kind?.icon ?? "Square")} size="sm" />
      </span>
      <span className="min-w-0 flex-1 truncate">{label}</span>
      <button
        type="button"
        aria-label={hidden ? "Show section" : "Hide section"}
        className="rounded p-1 text-[var(--text-sec)] hover:bg-[var(--bg-body)]"
        onClick={(event) => {
          event.stopPropagation();
          onToggleHidden();
        }}
      >
        <Icon name={hidden ? "eye-off" : "eye"} size="sm" />
      </button>
    </li>
  );
}

export function SortableSections({ layout, selectedBlockId, onSelectBlock, onToggleBlockHidden, onReorderBlocks }: SortableSectionsProps) {
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 4 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const rows = sectionBlocks(layout);
  if (rows.length === 0) return <p className="text-xs text-[var(--text-ter)]">No sections yet. Add one below.</p>;
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    onReorderBlocks(orderAfterDrop(layout, String(active.id), String(over.id)));
  };
  return (
    <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
      <SortableContext items={rows.map((block) => block.id)} strategy={verticalListSortingStrategy}>
        <ul aria-label="Sections" className="flex flex-col gap-0.5">
          {rows.map((block) => (
            <SectionRow
              key={block.id}
              block={block}
              selected={block.id === selectedBlockId}
              onSelect={() => onSelectBlock(block.id)}
              onToggleHidden={() => onToggleBlockHidden(block.id)}
            />
          ))}
        </ul>
      </SortableContext>
    </DndContext>
  );
}
