// Customising the sidebar: each section's rows reorder by dragging (pointer, touch or keyboard) and
// hide or show with their eye button; the plus button's action is chosen at the end.
import {
  closestCenter,
  DndContext,
  DragOverlay,
  KeyboardSensor,
  MouseSensor,
  TouchSensor,
  useSensor,
  useSensors,
  type DragEndEvent,
  type DropAnimation,
} from "@dnd-kit/core";
import { arrayMove, SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useState, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { plusButtonActionLabel } from "./plusButtonActions";
import { PlusButtonActionPicker } from "./PlusButtonActionPicker";
import { useSidebarPreferences } from "./SidebarPreferences";

export interface CustomizeRow {
  id: string;
  label: string;
  icon: string;
  visible: boolean;
}

export interface CustomizeSection {
  key: string;
  title: string;
  rows: readonly CustomizeRow[];
  /** Rows that stay below the list in place, never hidden (Project Settings). */
  fixed?: readonly Omit<CustomizeRow, "visible">[];
}

const DROP_ANIMATION: DropAnimation = { duration: 420, easing: "cubic-bezier(0.4, 0, 0.2, 1)" };

const cardLook = {
  height: 40,
  gap: 8,
  padding: "0 8px",
  borderRadius: 8,
  background: "var(--bg-elevated)",
  border: "1px solid var(--border-sub)",
  fontSize: 14,
  color: "var(--text-pri)",
} as const;

function RowContent({ row, handle }: { row: CustomizeRow; handle?: ReactNode }) {
  const { toggleItemVisibility } = useSidebarPreferences();
  return (
    <>
      {handle}
      <Icon name={row.icon} size="lg" />
      <span className="truncate" style={{ flex: 1 }}>
        {row.label}
      </span>
      <button
        type="button"
        aria-label={`${row.visible ? "Hide" : "Show"} ${row.label}`}
        aria-pressed={!row.visible}
        onClick={() => toggleItemVisibility(row.id)}
        className="inline-flex items-center justify-center hover:bg-[var(--bg-hover)]"
        style={{ width: 28, height: 28, borderRadius: 6, color: "var(--text-sec)" }}
      >
        <Icon name={row.visible ? "eye" : "eye-off"} size="sm" />
      </button>
    </>
  );
}

function SortableRow({ row }: { row: CustomizeRow }) {
  const { attributes, listeners, setNodeRef, setActivatorNodeRef, transform, transition, isDragging } = useSortable({ id: row.id });
  return (
    <li
      ref={setNodeRef}
      data-customize-id={row.id}
      className="flex items-center"
      style={{
        ...cardLook,
        opacity: isDragging ? 0.4 : row.visible ? 1 : 0.45,
        transform: CSS.Transform.toString(transform),
        transition,
      }}
    >
      <RowContent
        row={row}
        handle={
          <button
            type="button"
            ref={setActivatorNodeRef}
            aria-label={`Drag ${row.label}`}
            {...attributes}
            {...listeners}
            className="inline-flex items-center justify-center"
            style={{ width: 20, height: 28, color: "var(--text-ter)", cursor: "grab", touchAction: "none" }}
          >
            <Icon name="grip-vertical" size="sm" />
          </button>
        }
      />
    </li>
  );
}

function SortableSection({ section }: { section: CustomizeSection }) {
  const { reorderItems } = useSidebarPreferences();
  const [dragged, setDragged] = useState<CustomizeRow | null>(null);
  const sensors = useSensors(
    useSensor(MouseSensor, { activationConstraint: { distance: 8 } }),
    useSensor(TouchSensor, { activationConstraint: { delay: 200, tolerance: 8 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );
  const ids = section.rows.map((row) => row.id);
  const fixedIds = (section.fixed ?? []).map((row) => row.id);
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    setDragged(null);
    if (!over || active.id === over.id) return;
    const from = ids.indexOf(String(active.id));
    const to = ids.indexOf(String(over.id));
    if (from < 0 || to < 0) return;
    reorderItems([...arrayMove(ids, from, to), ...fixedIds]);
  };
  return (
    <section aria-label={section.title} className="flex flex-col" style={{ gap: 6 }}>
      <h3 style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", color: "var(--text-ter)", margin: "12px 4px 2px" }}>
        {section.title}
      </h3>
      <DndContext
        sensors={sensors}
        collisionDetection={closestCenter}
        onDragStart={({ active }) => setDragged(section.rows.find((row) => row.id === active.id) ?? null)}
        onDragCancel={() => setDragged(null)}
        onDragEnd={onDragEnd}
      >
        <SortableContext items={ids} strategy={verticalListSortingStrategy}>
          <ul className="flex flex-col" style={{ gap: 6, margin: 0, padding: 0, listStyle: "none" }}>
            {section.rows.map((row) => (
              <SortableRow key={row.id} row={row} />
            ))}
          </ul>
        </SortableContext>
        <DragOverlay dropAnimation={DROP_ANIMATION}>
          {dragged ? (
            <div className="flex items-center" style={{ ...cardLook, transform: "scale(1.008)", boxShadow: "var(--shadow-elevated)" }}>
              <RowContent row={dragged} handle={<Icon name="grip-vertical" size="sm" />} />
            </div>
          ) : null}
        </DragOverlay>
      </DndContext>
      {(section.fixed ?? []).map((row) => (
        <div
          key={row.id}
          data-customize-id={row.id}
          aria-disabled="true"
          className="flex items-center"
          style={{ ...cardLook, opacity: 0.6 }}
        >
          <Icon name="lock" size="sm" />
          <Icon name={row.icon} size="lg" />
          <span className="truncate" style={{ flex: 1 }}>
            {row.label}
          </span>
        </div>
      ))}
    </section>
  );
}

function QuickActionCard() {
  const { shortcutAction } = useSidebarPreferences();
  const [open, setOpen] = useState(false);
  return (
    <section aria-label="Quick action ( + )" className="flex flex-col" style={{ gap: 6 }}>
      <h3 style={{ fontSize: 11, fontWeight: 600, textTransform: "uppercase", color: "var(--text-ter)", margin: "12px 4px 2px" }}>
        Quick action ( + )
      </h3>
      <Popover open={open} onOpenChange={setOpen}>
        <PopoverTrigger asChild>
          <button
            type="button"
            aria-label={`Quick action: ${plusButtonActionLabel(shortcutAction)}`}
            className="flex items-center text-left"
            style={cardLook}
          >
            <span style={{ color: "var(--accent)", display: "inline-flex" }}>
              <Icon name="plus" size="lg" />
            </span>
            <span className="truncate" style={{ flex: 1 }}>
              {plusButtonActionLabel(shortcutAction)}
            </span>
            <Icon name="chevrons-up-down" size="sm" />
          </button>
        </PopoverTrigger>
        <PopoverContent
          side="top"
          align="start"
          aria-label="Plus Button Action"
          style={{ width: 288, minWidth: 288, maxHeight: "min(70vh, 440px)", overflowY: "auto" }}
        >
          <PlusButtonActionPicker onChosen={() => setOpen(false)} />
        </PopoverContent>
      </Popover>
    </section>
  );
}

export function SidebarCustomizePanel({ navSections }: { navSections: readonly CustomizeSection[] }) {
  return (
    <div
      role="region"
      aria-label="Customize sidebar"
      className="flex min-h-0 flex-1 flex-col overflow-y-auto"
      style={{ padding: "4px 4px 8px" }}
    >
      <h2 style={{ fontSize: 14, fontWeight: 600, margin: "8px 4px 2px" }}>Customize sidebar</h2>
      <p style={{ fontSize: 12, color: "var(--text-sec)", margin: "0 4px" }}>Drag to reorder · toggle visibility · set the + action</p>
      {navSections.map((section) => (
        <SortableSection key={section.key} section={section} />
      ))}
      <QuickActionCard />
    </div>
  );
}
