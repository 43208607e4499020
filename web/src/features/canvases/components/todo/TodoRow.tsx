// One task of a to-do list: its check box, its text (a tap edits it), and its assignee and due
// date chips with the remove button on writable canvases.
import CalendarDays from "lucide-react/icons/calendar-days";
import Check from "lucide-react/icons/check";
import User from "lucide-react/icons/user";
import X from "lucide-react/icons/x";
import { useState, type CSSProperties } from "react";
import { useEditor, type TLShapeId } from "tldraw";

import {
  formatTodoDate,
  isOverdue,
  resolveAssignee,
  todoInitials,
  TODO_ROW_HEIGHT,
  type AssigneeOption,
  type TodoItem,
  type TodoItemMeta,
} from "../../model/todoList";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { DueDatePicker } from "./DueDatePicker";
import { updateTodoItem } from "./todoActions";
import { CHIP, useEditing, useTap } from "./todoStyles";

export interface TodoRowProps {
  listId: TLShapeId;
  item: TodoItem;
  meta: TodoItemMeta | undefined;
  position: number;
  count: number;
  writable: boolean;
  pool: readonly AssigneeOption[];
  suggestionsId: string;
  today: string;
  style?: CSSProperties;
}

const BOX: CSSProperties = {
  width: 17,
  height: 17,
  flex: "none",
  borderRadius: 5,
  border: `1.5px solid ${theme.textFaint}`,
  display: "grid",
  placeItems: "center",
  padding: 0,
  color: theme.ink,
};

function TaskText({ listId, item, writable }: Pick<TodoRowProps, "listId" | "item" | "writable">) {
  const editor = useEditor();
  const { text, setText, start, end } = useEditing();
  const tap = useTap(() => writable && start(item.text));
  const finish = (save: boolean) => {
    if (!end() || text === null) return;
    const trimmed = text.trim();
    if (save && trimmed && trimmed !== item.text) updateTodoItem(editor, listId, { type: "text", id: item.id, text: trimmed });
  };
  if (text !== null)
    return (
      <input
        autoFocus
        aria-label="Task"
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") finish(true);
          if (event.key === "Escape") finish(false);
        }}
        style={{
          flex: 1,
          minWidth: 0,
          font: "inherit",
          fontSize: 13.5,
          background: "transparent",
          color: theme.text,
          border: "none",
          outline: "none",
        }}
      />
    );
  return (
    <span
      {...tap}
      style={{
        flex: 1,
        minWidth: 0,
        overflow: "hidden",
        textOverflow: "ellipsis",
        whiteSpace: "nowrap",
        fontSize: 13.5,
        textDecoration: item.done ? "line-through" : "none",
        color: item.done ? theme.textFaint : theme.text,
        cursor: writable ? "text" : "default",
        pointerEvents: "all",
      }}
    >
      {item.text}
    </span>
  );
}

function AssigneeChip({ listId, item, meta, writable, pool, suggestionsId }: Omit<TodoRowProps, "position" | "count" | "today">) {
  const editor = useEditor();
  const { text, setText, start, end } = useEditing();
  const assignee = meta?.assignee ?? null;
  const finish = (save: boolean) => {
    if (!end() || text === null) return;
    if (save) updateTodoItem(editor, listId, { type: "assign", id: item.id, assignee: resolveAssignee(text, pool) });
  };
  if (text !== null)
    return (
      <input
        autoFocus
        aria-label="Assignee"
        placeholder="Assign to…"
        list={suggestionsId}
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") finish(true);
          if (event.key === "Escape") finish(false);
        }}
        style={{ ...CHIP, width: 72, padding: "0 6px", outline: "none" }}
      />
    );
  const label = assignee ? `Assigned to ${assignee.name}` : "Assign someone";
  const face = assignee ? todoInitials(assignee.name) : <User size={13} />;
  if (!writable)
    return assignee ? (
      <span aria-label={label} role="img" style={CHIP}>
        {face}
      </span>
    ) : null;
  return (
    <button type="button" aria-label={label} {...stopCanvasEvents} onClick={() => start(assignee?.name ?? "")} style={CHIP}>
      {face}
    </button>
  );
}

export function TodoRow(props: TodoRowProps) {
  const { listId, item, meta, position, count, writable, today, style } = props;
  const editor = useEditor();
  const [hovered, setHovered] = useState(false);
  const [dateOpen, setDateOpen] = useState(false);
  const due = meta?.dueDate ?? null;
  const dueText = due ? formatTodoDate(due, new Date()) : "";
  const dateColour = isOverdue(due, today, !item.done) ? theme.danger : theme.textDim;
  const showChips = writable ? hovered || dateOpen || !!meta?.assignee || !!due : !!meta?.assignee || !!due;
  const boxLook: CSSProperties = {
    ...BOX,
    background: item.done ? theme.accent : "transparent",
    borderColor: item.done ? theme.accent : theme.textFaint,
  };
  const checkLabel = item.done ? "Mark as not done" : "Mark as done";
  return (
    <div
      role="listitem"
      aria-posinset={position}
      aria-setsize={count}
      data-reelmark-todo-row-id={item.id}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
      style={{
        height: TODO_ROW_HEIGHT,
        display: "flex",
        alignItems: "center",
        gap: 8,
        contentVisibility: "auto",
        containIntrinsicSize: `auto ${TODO_ROW_HEIGHT}px`,
        ...style,
      }}
    >
      {writable ? (
        <button
          type="button"
          aria-label={checkLabel}
          aria-pressed={item.done}
          {...stopCanvasEvents}
          onClick={() => updateTodoItem(editor, listId, { type: "toggle", id: item.id })}
          style={{ ...boxLook, cursor: "pointer" }}
        >
          {item.done ? <Check size={12} strokeWidth={3} /> : null}
        </button>
      ) : (
        <span role="img" aria-label={item.done ? "Done" : "Not done"} style={boxLook}>
          {item.done ? <Check size={12} strokeWidth={3} /> : null}
        </span>
      )}
      <TaskText listId={listId} item={item} writable={writable} />
      {showChips ? <AssigneeChip {...props} /> : null}
      {showChips && writable ? (
        <DueDatePicker
          value={due ?? ""}
          open={dateOpen}
          onOpenChange={setDateOpen}
          onChoose={(date) => updateTodoItem(editor, listId, { type: "due", id: item.id, dueDate: date })}
          label={due ? `Due ${dueText}` : "Set due date"}
          style={{ ...CHIP, color: dateColour, padding: "0 7px" }}
        >
          {due ? dueText : <CalendarDays size={13} />}
        </DueDatePicker>
      ) : showChips && due ? (
        <span style={{ ...CHIP, color: dateColour, padding: "0 7px" }}>{dueText}</span>
      ) : null}
      {writable ? (
        <button
          type="button"
          aria-label="Remove task"
          {...stopCanvasEvents}
          onClick={() => updateTodoItem(editor, listId, { type: "remove", id: item.id })}
          style={{ ...CHIP, width: 22, background: "transparent", opacity: hovered ? 1 : 0.45 }}
        >
          <X size={13} />
        </button>
      ) : null}
    </div>
  );
}
