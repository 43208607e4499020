// The to-do list card's rules: its sizes, the changes its items take, the assignee and due date
// each item may carry in the shape's meta, sorting by assignee and how dates read.

export const TODO_BASE_WIDTH = 282;
export const TODO_BASE_HEIGHT = 170;
export const TODO_ROW_HEIGHT = 30;
export const TODO_VISIBLE_ROWS = 6;
export const TODO_FULL_HEIGHT = TODO_BASE_HEIGHT + TODO_VISIBLE_ROWS * TODO_ROW_HEIGHT;
export const TODO_VIRTUAL_FROM = 25;
export const TODO_MIN_SIZE = { w: 140, h: 84 } as const;
export const TODO_DEFAULT_TITLE = "Checklist";

export interface TodoItem {
  id: string;
  text: string;
  done: boolean;
}

export interface TodoAssignee {
  id: string | null;
  name: string;
}

export interface TodoItemMeta {
  assignee: TodoAssignee | null;
  dueDate: string | null;
}

export type TodoItemMetaMap = Record<string, TodoItemMeta>;

export interface TodoState {
  items: readonly TodoItem[];
  itemMeta: TodoItemMetaMap;
}

export type TodoItemAction =
  | { type: "toggle"; id: string }
  | { type: "text"; id: string; text: string }
  | { type: "remove"; id: string }
  | { type: "assign"; id: string; assignee: TodoAssignee | null }
  | { type: "due"; id: string; dueDate: string | null };

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

/** The scale the content is drawn at: never larger than the base width's. */
export const todoContentScale = (width: number) => clamp(width / TODO_BASE_WIDTH, 0.25, 1);

/** The scale the height correction measures tall lists with. */
export const todoGrowScale = (width: number) => clamp(width / TODO_BASE_WIDTH, 0.25, 4);

/** A new item id: the digits of a random number in base 36 after its leading "0.". */
export const newTodoItemId = (random: () => number = Math.random) => random().toString(36).slice(2, 10);

const fittedHeight = (count: number, scale: number) => (TODO_BASE_HEIGHT + Math.min(count, TODO_VISIBLE_ROWS) * TODO_ROW_HEIGHT) * scale;
const isScrolling = (height: number, scale: number) => height > TODO_FULL_HEIGHT * scale + 0.5;

/** The list's height once it holds `count` items after one was added. */
export function heightAfterAdd(height: number, width: number, count: number): number {
  const a = todoContentScale(width);
  if (isScrolling(height, a)) return height;
  return Math.max(height, fittedHeight(count, a));
}

/** The list's height once it holds `count` items after one was removed. */
export function heightAfterRemove(height: number, width: number, count: number): number {
  const a = todoContentScale(width);
  if (isScrolling(height, a)) return height;
  return Math.max(TODO_BASE_HEIGHT * a, Math.min(height - TODO_ROW_HEIGHT * a, fittedHeight(count, a)));
}

/** The height a list should be corrected to, or null when it is fine as it is. */
export function correctedHeight(height: number, width: number, count: number): number | null {
  const a = todoContentScale(width);
  const b = todoGrowScale(width);
  if (height < TODO_BASE_HEIGHT * a - 0.5) return TODO_BASE_HEIGHT * a;
  const overgrown =
    count > TODO_VIRTUAL_FROM - 1 &&
    height > TODO_FULL_HEIGHT * b + 0.5 &&
    height >= Math.max(2.5 * TODO_FULL_HEIGHT * b, (TODO_BASE_HEIGHT + (count - 18) * TODO_ROW_HEIGHT - 60) * b);
  return overgrown ? TODO_FULL_HEIGHT * a : null;
}

function withEntry(itemMeta: TodoItemMetaMap, id: string, change: Partial<TodoItemMeta>): TodoItemMetaMap {
  const entry = { assignee: null, dueDate: null, ...itemMeta[id], ...change };
  const { [id]: _previous, ...rest } = itemMeta;
  return entry.assignee || entry.dueDate ? { ...rest, [id]: entry } : rest;
}

/** The list after one item action; an action naming no item changes nothing. */
export function applyTodoAction(state: TodoState, action: TodoItemAction): TodoState {
  const { items, itemMeta } = state;
  if (!items.some((item) => item.id === action.id)) return state;
  switch (action.type) {
    case "toggle":
      return { items: items.map((item) => (item.id === action.id ? { ...item, done: !item.done } : item)), itemMeta };
    case "text":
      return { items: items.map((item) => (item.id === action.id ? { ...item, text: action.text } : item)), itemMeta };
    case "remove": {
      const { [action.id]: _removed, ...rest } = itemMeta;
      return { items: items.filter((item) => item.id !== action.id), itemMeta: rest };
    }
    case "assign":
      return { items, itemMeta: withEntry(itemMeta, action.id, { assignee: action.assignee }) };
    case "due":
      return { items, itemMeta: withEntry(itemMeta, action.id, { dueDate: action.dueDate || null }) };
  }
}

export interface AssigneeOption {
  id: string;
  name: string;
  handle: string | null;
}

/** Who a typed assignee names: a known person by name or "@handle", else the plain name. */
export function resolveAssignee(typed: string, pool: readonly AssigneeOption[]): TodoAssignee | null {
  const text = typed.trim();
  if (!text) return null;
  const lower = text.toLowerCase();
  const match = pool.find(
    (option) => option.name.toLowerCase() === lower || (option.handle && `@${option.handle}`.toLowerCase() === lower),
  );
  return match ? { id: match.id, name: match.name } : { id: null, name: text };
}

const isText = (value: unknown): value is string => typeof value === "string";

function readAssignee(value: unknown): TodoAssignee | null {
  if (!value || typeof value !== "object") return null;
  const { id, name } = value as { id?: unknown; name?: unknown };
  if (!isText(name) || !name.trim()) return null;
  return { id: isText(id) && id ? id : null, name };
}

/** The item meta as stored by any peer, with unreadable entries left out. */
export function readItemMeta(value: unknown): TodoItemMetaMap {
  if (!value || typeof value !== "object" || Array.isArray(value)) return {};
  const result: TodoItemMetaMap = {};
  for (const [id, entry] of Object.entries(value as Record<string, unknown>)) {
    if (!entry || typeof entry !== "object") continue;
    const assignee = readAssignee((entry as { assignee?: unknown }).assignee);
    const due = (entry as { dueDate?: unknown }).dueDate;
    const dueDate = isText(due) && due ? due : null;
    if (assignee || dueDate) result[id] = { assignee, dueDate };
  }
  return result;
}

const collator = new Intl.Collator(undefined);

/** Assigned items first, by assignee name and then key; equal keys and unassigned items keep their order. */
export function sortByAssignee(items: readonly TodoItem[], itemMeta: TodoItemMetaMap): TodoItem[] {
  const keyed = items.map((item, index) => {
    const assignee = itemMeta[item.id]?.assignee ?? null;
    const name = assignee ? assignee.name.toLowerCase() : "";
    return { item, index, assignee, name, key: assignee ? (assignee.id ?? `name:${name}`) : "" };
  });
  keyed.sort((a, b) => {
    if (!a.assignee || !b.assignee) return a.assignee ? -1 : b.assignee ? 1 : a.index - b.index;
    return collator.compare(a.name, b.name) || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0) || a.index - b.index;
  });
  return keyed.map((entry) => entry.item);
}

const pad = (value: number) => String(value).padStart(2, "0");

/** A local day as "yyyy-MM-dd". */
export const localDateText = (date: Date) => `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;

function dateParts(text: string): [number, number, number] | null {
  const parts = text.split("-");
  if (parts.length !== 3) return null;
  const numbers = parts.map(Number);
  return numbers.every((part) => Number.isInteger(part) && part > 0) ? (numbers as [number, number, number]) : null;
}

/** A stored date as that local day at noon, or null when it names no real day. */
export function parseLocalDate(text: string): Date | null {
  const parts = dateParts(text);
  if (!parts) return null;
  const [year, month, day] = parts;
  const date = new Date(year, month - 1, day, 12);
  return date.getFullYear() === year && date.getMonth() === month - 1 && date.getDate() === day ? date : null;
}

/** A stored date as the short month and day, with the year when it is not this year. */
export function formatTodoDate(text: string, today: Date, locale?: string): string {
  const parts = dateParts(text);
  if (!parts) return text;
  const [year, month, day] = parts;
  const date = new Date(year, month - 1, day, 12);
  const options: Intl.DateTimeFormatOptions = { month: "short", day: "numeric" };
  if (year !== today.getFullYear()) options.year = "numeric";
  return date.toLocaleDateString(locale, options);
}

/** Whether a due date lies before today (both "yyyy-MM-dd") while work is still open. */
export const isOverdue = (dueDate: string | null | undefined, today: string, open: boolean) => !!dueDate && open && dueDate < today;

/** The initials on an assignee's chip. */
export function todoInitials(name: string): string {
  const words = name.trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return "?";
  if (words.length === 1) return words[0]!.slice(0, 2).toUpperCase();
  return (words[0]![0]! + words[words.length - 1]![0]!).toUpperCase();
}

/** The rows a virtualised list renders for a scroll position: [first, end). */
export function visibleRowRange(scrollTop: number, viewHeight: number, count: number): [number, number] {
  const first = Math.max(0, Math.floor(scrollTop / TODO_ROW_HEIGHT) - 4);
  const end = Math.min(count, Math.ceil((scrollTop + viewHeight) / TODO_ROW_HEIGHT) + 4);
  return [first, end];
}
