// Changing to-do lists on the editor. Every action reads the list's latest record before it
// writes, so quick successive changes (or a peer's) are never undone by a stale copy.
import type { Editor, TLShapeId } from "tldraw";

import {
  applyTodoAction,
  heightAfterAdd,
  heightAfterRemove,
  newTodoItemId,
  readItemMeta,
  TODO_BASE_HEIGHT,
  TODO_BASE_WIDTH,
  TODO_DEFAULT_TITLE,
  type TodoItemAction,
} from "../../model/todoList";
import { createPlacedCard } from "../columns";
import type { TodoShape } from "../shapes/reelmarkShapeTypes";
import { todoFocusAdd } from "./todoAtoms";

const latestList = (editor: Editor, id: TLShapeId) => {
  const shape = editor.getShape(id);
  return shape?.type === "reelmark-todo" ? (shape as TodoShape) : null;
};

/** A new, empty list where new cards go, selected, with its add field taking the focus. */
export function createTodoList(editor: Editor): TLShapeId {
  const id = createPlacedCard(editor, "reelmark-todo", TODO_BASE_WIDTH, TODO_BASE_HEIGHT, { title: TODO_DEFAULT_TITLE, items: [] });
  todoFocusAdd.set(id);
  return id;
}

/** Appends a task and grows the list to show it. */
export function addTodoItem(editor: Editor, listId: TLShapeId, text: string): void {
  const list = latestList(editor, listId);
  if (!list) return;
  const items = [...list.props.items, { id: newTodoItemId(), text, done: false }];
  const h = heightAfterAdd(list.props.h, list.props.w, items.length);
  editor.updateShape({ id: list.id, type: list.type, props: { items, h } });
}

/** Applies one item action; removing a task shrinks the list again. */
export function updateTodoItem(editor: Editor, listId: TLShapeId, action: TodoItemAction): void {
  const list = latestList(editor, listId);
  if (!list) return;
  const next = applyTodoAction({ items: list.props.items, itemMeta: readItemMeta(list.meta.itemMeta) }, action);
  const h = action.type === "remove" ? heightAfterRemove(list.props.h, list.props.w, next.items.length) : list.props.h;
  editor.updateShape({
    id: list.id,
    type: list.type,
    props: { items: [...next.items], h },
    // Item meta is plain JSON: ids to {assignee, dueDate}.
    meta: { ...list.meta, itemMeta: next.itemMeta as unknown as TodoShape["meta"][string] },
  });
}

/** Sets list-level meta: the assignee, the due date or the sort toggle. */
export function setTodoListMeta(
  editor: Editor,
  listId: TLShapeId,
  change: { assignee?: string; dueDate?: string; sortByAssignee?: boolean },
) {
  const list = latestList(editor, listId);
  if (!list) return;
  editor.updateShape({ id: list.id, type: list.type, meta: { ...list.meta, ...change } });
}

const dueDateOpeners = new Map<string, () => void>();

/** Lets a mounted list answer the toolbar's "Set due date"; the returned function unregisters it. */
export function registerTodoDueDatePicker(listId: string, open: () => void): () => void {
  dueDateOpeners.set(listId, open);
  return () => {
    if (dueDateOpeners.get(listId) === open) dueDateOpeners.delete(listId);
  };
}

/** Opens the list-level due-date picker of a mounted list; false when none is mounted. */
export function openTodoDueDatePicker(listId: string): boolean {
  const open = dueDateOpeners.get(listId);
  open?.();
  return !!open;
}
