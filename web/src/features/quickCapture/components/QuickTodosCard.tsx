// The dashboard's "To-Do": adding a task with an optional due day and priority, the open tasks
// in the user's order (dragged by their handle) and the completed ones.
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates, useSortable, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useEffect, useMemo, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { cn } from "@/lib/util/cn";
import type { QuickTodo } from "../data/quickCapture";
import { useQuickTodos } from "../data/quickLists";
import { PRIORITY_BADGES, reorderedIds, todoDueLabel } from "../model/quickListLabels";

const FOCUS_DELAY_MS = 40;
type Priority = QuickTodo["priority"];

function TodoRow({
  todo,
  sortable,
  onToggle,
  onDelete,
}: {
  todo: QuickTodo;
  sortable: boolean;
  onToggle: () => void;
  onDelete: () => void;
}) {
  const { attributes, listeners, setNodeRef, transform, transition, isDragging } = useSortable({ id: todo.id, disabled: !sortable });
  const due = todoDueLabel(todo.due_date, new Date());
  const badge = todo.priority === "none" ? null : PRIORITY_BADGES[todo.priority];
  return (
    <li
      ref={setNodeRef}
      className="group relative flex items-center gap-2 py-1.5"
      style={{
        transform: CSS.Transform.toString(transform),
        transition,
        opacity: isDragging ? 0.4 : 1,
        zIndex: isDragging ? 1 : undefined,
      }}
    >
      {sortable ? (
        <button
          type="button"
          aria-label="Drag to reorder"
          className="cursor-grab text-muted-foreground opacity-0 group-hover:opacity-100 focus:opacity-100"
          {...attributes}
          {...listeners}
        >
          <Icon name="grip-vertical" size="xs" />
        </button>
      ) : null}
      <button
        type="button"
        aria-label={todo.is_completed ? "Mark incomplete" : "Mark complete"}
        onClick={onToggle}
        className={cn(
          "flex h-4 w-4 shrink-0 items-center justify-center rounded-full border border-border",
          todo.is_completed && "border-success bg-success text-white",
        )}
      >
        {todo.is_completed ? <Icon name="check" size="xs" /> : null}
      </button>
      <span className={cn("min-w-0 flex-1 break-words text-[13px]", todo.is_completed && "text-muted-foreground line-through")}>
        {todo.content}
      </span>
      {due ? <span className={cn("text-[11px] text-muted-foreground", due.overdue && "font-medium text-danger")}>{due.text}</span> : null}
      {badge ? <Badge tone={badge.tone}>{badge.label}</Badge> : null}
      <button
        type="button"
        aria-label="Delete todo"
        className="text-muted-foreground opacity-0 hover:text-foreground group-hover:opacity-100 focus:opacity-100"
        onClick={onDelete}
      >
        <Icon name="trash-2" size="xs" />
      </button>
    </li>
  );
}

export function QuickTodosCard() {
  const { todos, isLoading, createTodo, toggleTodo, deleteTodo, reorderTodos } = useQuickTodos();
  const [composing, setComposing] = useState(false);
  const [text, setText] = useState("");
  const [dueDate, setDueDate] = useState("");
  const [priority, setPriority] = useState<Priority>("none");
  const [showCompleted, setShowCompleted] = useState(false);
  const [localOrder, setLocalOrder] = useState<string[] | null>(null);
  const field = useRef<HTMLInputElement | null>(null);
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 5 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  useEffect(() => {
    if (!composing) return;
    const timer = window.setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [composing]);
  // A new list from the backend shows its own order again.
  useEffect(() => setLocalOrder(null), [todos]);

  const open = useMemo(() => {
    const pending = todos.filter((todo) => !todo.is_completed);
    if (!localOrder) return pending;
    const byId = new Map(pending.map((todo) => [todo.id, todo]));
    return localOrder.flatMap((id) => byId.get(id) ?? []);
  }, [todos, localOrder]);
  const completed = todos.filter((todo) => todo.is_completed);

  const reset = () => {
    setText("");
    setDueDate("");
    setPriority("none");
  };
  const close = () => {
    setComposing(false);
    reset();
  };
  const add = () => {
    const content = text.trim();
    if (!content) return;
    createTodo.mutate({ content, dueDate: dueDate || null, priority }, { onSuccess: () => setComposing(false) });
    reset();
  };
  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over) return;
    const ids = reorderedIds(
      open.map((todo) => todo.id),
      String(active.id),
      String(over.id),
    );
    if (!ids) return;
    setLocalOrder(ids);
    reorderTodos.mutate(ids, { onSettled: () => setLocalOrder(null) });
  };

  return (
    <section aria-label="To-Do" className="flex flex-col rounded-2xl border border-border bg-card p-4">
      <header className="flex items-center gap-2">
        <Icon name="square-check" size="sm" />
        <h2 className="text-[14px] font-semibold">To-Do</h2>
        {open.length > 0 ? <Badge tone="neutral">{open.length}</Badge> : null}
        <Button className="ml-auto" size="sm" variant="ghost" onClick={() => (composing ? close() : setComposing(true))}>
          Add
        </Button>
      </header>
      {composing ? (
        <div className="mt-2 flex flex-col gap-2">
          <input
            ref={field}
            value={text}
            placeholder="What needs to be done?"
            aria-label="What needs to be done?"
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter") add();
              else if (event.key === "Escape") close();
            }}
            className="rounded-md border border-border bg-background px-2 py-1 text-[13px]"
          />
          <div className="flex flex-wrap items-center gap-2">
            <input
              type="date"
              aria-label="Due date"
              value={dueDate}
              onChange={(event) => setDueDate(event.target.value)}
              className="rounded-md border border-border bg-background px-2 py-1 text-[12px]"
            />
            {(["low", "medium", "high"] as const).map((level) => (
              <button
                key={level}
                type="button"
                aria-pressed={priority === level}
                onClick={() => setPriority((current) => (current === level ? "none" : level))}
                className="rounded-md border border-border px-2 py-0.5 text-[12px] aria-pressed:bg-accent"
              >
                {PRIORITY_BADGES[level].label}
              </button>
            ))}
            <Button className="ml-auto" size="sm" variant="ghost" onClick={close}>
              Cancel
            </Button>
            <Button size="sm" disabled={!text.trim()} loading={createTodo.isPending} onClick={add}>
              Add
            </Button>
          </div>
        </div>
      ) : null}
      <div className="mt-2">
        {isLoading ? (
          <p className="text-[12px] text-muted-foreground">Loading…</p>
        ) : todos.length === 0 ? (
          composing ? null : (
            <p className="text-[12px] text-muted-foreground">Add your first task</p>
          )
        ) : (
          <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
            <SortableContext items={open.map((todo) => todo.id)} strategy={verticalListSortingStrategy}>
              <ul aria-label="Open to-dos">
                {open.map((todo) => (
                  <TodoRow
                    key={todo.id}
                    todo={todo}
                    sortable
                    onToggle={() => toggleTodo({ id: todo.id, isCompleted: true })}
                    onDelete={() => deleteTodo.mutate(todo.id)}
                  />
                ))}
              </ul>
            </SortableContext>
          </DndContext>
        )}
      </div>
      {completed.length > 0 ? (
        <footer className="mt-2 border-t border-border pt-2">
          <button
            type="button"
            aria-expanded={showCompleted}
            className="flex items-center gap-1 text-[12px] text-muted-foreground hover:text-foreground"
            onClick={() => setShowCompleted((value) => !value)}
          >
            {`Completed (${completed.length})`}
            <Icon name={showCompleted ? "chevron-up" : "chevron-down"} size="xs" />
          </button>
          {showCompleted ? (
            <DndContext>
              <ul aria-label="Completed to-dos">
                {completed.map((todo) => (
                  <TodoRow
                    key={todo.id}
                    todo={todo}
                    sortable={false}
                    onToggle={() => toggleTodo({ id: todo.id, isCompleted: false })}
                    onDelete={() => deleteTodo.mutate(todo.id)}
                  />
                ))}
              </ul>
            </DndContext>
          ) : null}
        </footer>
      ) : null}
    </section>
  );
}
