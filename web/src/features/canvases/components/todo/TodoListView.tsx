// A to-do list card: its header with the sort toggle and the count, the add field, the tasks
// and the list's assignee and due date, drawn at the list's content scale.
import ArrowDownUp from "lucide-react/icons/arrow-down-up";
import Plus from "lucide-react/icons/plus";
import { useEffect, useMemo, useRef, useState } from "react";
import { useEditor, useValue } from "tldraw";

import { readCardColor } from "../../model/colour";
import { assigneePool, assigneeSuggestions } from "../../model/mentionCandidates";
import { correctedHeight, localDateText, readItemMeta, sortByAssignee, todoContentScale } from "../../model/todoList";
import { stopCanvasEvents } from "../cardEvents";
import type { TodoShape } from "../shapes/reelmarkShapeTypes";
import { CARD_SURFACE } from "../shotCard/shotCardStyles";
import { cardInks, CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { preloadCalendar } from "./DueDatePicker";
import { addTodoItem, setTodoListMeta } from "./todoActions";
import { todoFocusAdd } from "./todoAtoms";
import { useMentionCandidates } from "../MentionCandidatesProvider";
import { TodoFooter } from "./TodoFooter";
import { TodoRows } from "./TodoRows";

function AddField({ shape }: { shape: TodoShape }) {
  const editor = useEditor();
  const [text, setText] = useState("");
  const input = useRef<HTMLInputElement>(null);
  const focusRequest = useValue("todo add focus", () => todoFocusAdd.get(), []);
  useEffect(() => {
    if (focusRequest !== shape.id) return;
    // The request is consumed first; clearing it re-runs this effect, so the frame is not cancelled.
    todoFocusAdd.set(null);
    requestAnimationFrame(() => input.current?.focus());
  }, [focusRequest, shape.id]);
  const add = () => {
    const trimmed = text.trim();
    if (!trimmed) return;
    setText("");
    addTodoItem(editor, shape.id, trimmed);
  };
  return (
    <label
      style={{
        height: 34,
        flex: "none",
        display: "flex",
        alignItems: "center",
        gap: 8,
        padding: "0 10px",
        borderRadius: 9,
        border: CARD_SURFACE.dashed,
        color: theme.textMute,
        pointerEvents: "all",
      }}
    >
      <Plus size={15} />
      <input
        ref={input}
        aria-label="New task"
        placeholder={shape.props.items.length === 0 ? "Add your first task" : "Add a task"}
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={add}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") add();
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
    </label>
  );
}

function EmptyRow() {
  return (
    <div aria-hidden style={{ opacity: 0.45, display: "flex", alignItems: "center", gap: 8, height: 30 }}>
      <span style={{ width: 17, height: 17, borderRadius: 5, border: `1.5px solid ${theme.textFaint}` }} />
      <span style={{ height: 8, width: "55%", borderRadius: 4, background: theme.chipBg }} />
    </div>
  );
}

// Lists written by peers or resized by hand are brought back to a height their rows fit.
function useHeightCorrection(shape: TodoShape, writable: boolean) {
  const editor = useEditor();
  const { w, h } = shape.props;
  const count = shape.props.items.length;
  useEffect(() => {
    if (!writable) return;
    const height = correctedHeight(h, w, count);
    if (height !== null) editor.updateShape({ id: shape.id, type: shape.type, props: { h: height } });
  }, [editor, shape.id, shape.type, w, h, count, writable]);
}

export function TodoListView({ shape }: { shape: TodoShape }) {
  const editor = useEditor();
  const writable = !useValue("readonly", () => editor.getIsReadonly(), [editor]);
  const candidates = useMentionCandidates();
  const pool = useMemo(() => assigneePool(candidates), [candidates]);
  const suggestions = useMemo(() => assigneeSuggestions(pool), [pool]);
  useHeightCorrection(shape, writable);
  useEffect(() => {
    if (writable) preloadCalendar();
  }, [writable]);

  const a = todoContentScale(shape.props.w);
  const itemMeta = readItemMeta(shape.meta.itemMeta);
  const sorting = shape.meta.sortByAssignee === true;
  const items = sorting ? sortByAssignee(shape.props.items, itemMeta) : shape.props.items;
  const doneCount = items.filter((item) => item.done).length;
  const today = localDateText(new Date());
  const colour = readCardColor(shape);
  const inks = cardInks(colour);
  const suggestionsId = `todo-assignees-${shape.id}`;

  return (
    <div
      data-rk-todo=""
      style={{
        width: shape.props.w / a,
        height: shape.props.h / a,
        transform: `scale(${a})`,
        transformOrigin: "top left",
        background: colour ?? CARD_SURFACE.bg,
        border: CARD_SURFACE.border,
        borderRadius: 14,
        boxShadow: CARD_SURFACE.shadow,
        padding: 16,
        boxSizing: "border-box",
        display: "flex",
        flexDirection: "column",
        gap: 13,
        color: inks.text,
        fontFamily: theme.font,
        overflow: "hidden",
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
        <span style={{ flex: 1, fontSize: 16, fontWeight: 500, overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>
          {shape.props.title}
        </span>
        {writable ? (
          <button
            type="button"
            aria-label={sorting ? "Sorting by assignee" : "Sort by assignee"}
            aria-pressed={sorting}
            {...stopCanvasEvents}
            onClick={() => setTodoListMeta(editor, shape.id, { sortByAssignee: !sorting })}
            style={{
              width: 22,
              height: 20,
              padding: 0,
              borderRadius: 6,
              border: "none",
              display: "grid",
              placeItems: "center",
              background: sorting ? theme.active : "transparent",
              color: inks.mute,
              cursor: "pointer",
              pointerEvents: "all",
            }}
          >
            <ArrowDownUp size={13} />
          </button>
        ) : null}
        <span aria-label={`${doneCount} of ${items.length} done`} style={{ fontFamily: theme.mono, fontSize: 12, color: inks.mute }}>
          {doneCount}/{items.length}
        </span>
      </div>
      {writable ? <AddField shape={shape} /> : null}
      {items.length === 0 ? (
        <EmptyRow />
      ) : (
        <TodoRows items={items} context={{ listId: shape.id, meta: (id) => itemMeta[id], writable, pool, suggestionsId, today }} />
      )}
      <TodoFooter
        listId={shape.id}
        assignee={typeof shape.meta.assignee === "string" ? shape.meta.assignee : ""}
        dueDate={typeof shape.meta.dueDate === "string" ? shape.meta.dueDate : ""}
        openWork={items.some((item) => !item.done)}
        today={today}
        writable={writable}
        candidates={candidates}
      />
      {writable ? (
        <datalist id={suggestionsId}>
          {suggestions.map((value) => (
            <option key={value} value={value} />
          ))}
        </datalist>
      ) : null}
    </div>
  );
}
