// The foot of a to-do list: who the whole list is assigned to and when it is due.
import CalendarDays from "lucide-react/icons/calendar-days";
import User from "lucide-react/icons/user";
import X from "lucide-react/icons/x";
import { useEffect, useState } from "react";
import { useEditor, useValue, type TLShapeId } from "tldraw";

import { filterMentionCandidates, type MentionCandidate } from "../../model/mentionCandidates";
import { formatTodoDate, isOverdue } from "../../model/todoList";
import { stopCanvasEvents } from "../cardEvents";
import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";
import { DueDatePicker } from "./DueDatePicker";
import { registerTodoDueDatePicker, setTodoListMeta } from "./todoActions";
import { todoFocusAssignee } from "./todoAtoms";
import { CHIP, useEditing } from "./todoStyles";

export interface TodoFooterProps {
  listId: TLShapeId;
  assignee: string;
  dueDate: string;
  openWork: boolean;
  today: string;
  writable: boolean;
  candidates: readonly MentionCandidate[];
}

function ListAssignee({ listId, assignee, candidates }: Pick<TodoFooterProps, "listId" | "assignee" | "candidates">) {
  const editor = useEditor();
  const { text, setText, start, end } = useEditing();
  const focusRequest = useValue("todo assignee focus", () => todoFocusAssignee.get(), []);
  useEffect(() => {
    if (focusRequest !== listId) return;
    // The request is consumed first; clearing it re-runs this effect, so the frame is not cancelled.
    todoFocusAssignee.set(null);
    requestAnimationFrame(() => start(assignee));
  }, [focusRequest, listId, assignee, start]);
  const commit = (value: string) => {
    if (!end()) return;
    const trimmed = value.trim();
    if (trimmed !== assignee) setTodoListMeta(editor, listId, { assignee: trimmed });
  };
  if (text === null)
    return (
      <button
        type="button"
        aria-label={assignee ? `Assigned to ${assignee}` : "Assign someone"}
        {...stopCanvasEvents}
        onClick={() => start(assignee)}
        style={{ ...CHIP, maxWidth: 150 }}
      >
        <User size={13} />
        <span style={{ overflow: "hidden", textOverflow: "ellipsis", whiteSpace: "nowrap" }}>{assignee || "Assign"}</span>
      </button>
    );
  const typed = text.trim().toLowerCase();
  const suggestions = typed
    ? filterMentionCandidates(candidates, text)
        .map((candidate) => candidate.name)
        .filter((name) => name.toLowerCase() !== typed)
    : [];
  return (
    <span style={{ position: "relative", display: "inline-flex" }}>
      {suggestions.length > 0 ? (
        <span
          role="listbox"
          aria-label="Suggested people"
          style={{
            position: "absolute",
            bottom: "calc(100% + 4px)",
            left: 0,
            maxHeight: 216,
            overflowY: "auto",
            padding: 4,
            borderRadius: 10,
            background: theme.panelBg,
            border: theme.pillBorder,
            zIndex: 1,
            pointerEvents: "all",
          }}
        >
          {suggestions.map((name) => (
            <span
              key={name}
              role="option"
              aria-selected={false}
              onPointerDown={(event) => {
                event.stopPropagation();
                event.preventDefault();
                commit(name);
              }}
              style={{ display: "block", height: 26, lineHeight: "26px", padding: "0 8px", whiteSpace: "nowrap", cursor: "pointer" }}
            >
              {name}
            </span>
          ))}
        </span>
      ) : null}
      <input
        autoFocus
        aria-label="List assignee"
        placeholder="Assign to…"
        value={text}
        {...stopCanvasEvents}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => commit(text)}
        onKeyDown={(event) => {
          event.stopPropagation();
          if (event.key === "Enter") commit(text);
          if (event.key === "Escape") end();
        }}
        style={{ ...CHIP, width: 130, color: theme.text, outline: "none", cursor: "text" }}
      />
    </span>
  );
}

function ListDueDate({ listId, dueDate, openWork, today }: Pick<TodoFooterProps, "listId" | "dueDate" | "openWork" | "today">) {
  const editor = useEditor();
  const [open, setOpen] = useState(false);
  useEffect(() => registerTodoDueDatePicker(listId, () => setOpen(true)), [listId]);
  const shown = dueDate ? formatTodoDate(dueDate, new Date()) : "";
  return (
    <>
      <DueDatePicker
        value={dueDate}
        open={open}
        onOpenChange={setOpen}
        onChoose={(date) => setTodoListMeta(editor, listId, { dueDate: date })}
        label={dueDate ? `Due ${shown}` : "Set due date"}
        style={{ ...CHIP, color: isOverdue(dueDate, today, openWork) ? theme.danger : theme.textDim }}
      >
        <CalendarDays size={13} />
        {dueDate ? shown : "Due date"}
      </DueDatePicker>
      {dueDate ? (
        <button
          type="button"
          aria-label="Clear due date"
          {...stopCanvasEvents}
          onClick={() => setTodoListMeta(editor, listId, { dueDate: "" })}
          style={{ ...CHIP, minWidth: 22, width: 22, padding: 0, background: "transparent" }}
        >
          <X size={13} />
        </button>
      ) : null}
    </>
  );
}

export function TodoFooter(props: TodoFooterProps) {
  const { assignee, dueDate, openWork, today, writable } = props;
  if (!writable) {
    if (!assignee && !dueDate) return null;
    return (
      <div style={{ display: "flex", gap: 6, flexWrap: "wrap" }}>
        {assignee ? (
          <span style={CHIP}>
            <User size={13} />
            {assignee}
          </span>
        ) : null}
        {dueDate ? (
          <span style={{ ...CHIP, color: isOverdue(dueDate, today, openWork) ? theme.danger : theme.textDim }}>
            <CalendarDays size={13} />
            {formatTodoDate(dueDate, new Date())}
          </span>
        ) : null}
      </div>
    );
  }
  return (
    <div style={{ display: "flex", gap: 6, alignItems: "center" }}>
      <ListAssignee {...props} />
      <span style={{ flex: 1 }} />
      <ListDueDate {...props} />
    </div>
  );
}
