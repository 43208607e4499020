// The inbox's filter, its counts and the labels of notification categories.
import { isItemUnread, itemCategory, type InboxItem } from "./inboxItems";

export type InboxFilter = "all" | "updates" | "collaboration" | "invites" | "todos";

export const INBOX_FILTERS: readonly { value: InboxFilter; label: string }[] = [
  { value: "all", label: "All" },
  { value: "updates", label: "Updates" },
  { value: "collaboration", label: "Collaboration" },
  { value: "invites", label: "Invites" },
  { value: "todos", label: "Todos" },
];

export function visibleItems(filter: InboxFilter, items: readonly InboxItem[]): InboxItem[] {
  if (filter === "all") return [...items];
  if (filter === "todos") return [];
  return items.filter((item) => itemCategory(item) === filter);
}

/** The number beside a filter option: open to-dos for Todos, unread items otherwise. */
export function filterCount(filter: InboxFilter, items: readonly InboxItem[], openTodos: number): number {
  if (filter === "todos") return openTodos;
  return visibleItems(filter, items).filter(isItemUnread).length;
}

const LABELS: Readonly<Record<string, string>> = {
  invites: "Invite",
  collaboration: "Collaboration",
  updates: "Update",
  general: "Update",
};

export function categoryLabel(category: string): string | null {
  return (Object.hasOwn(LABELS, category) ? LABELS[category] : undefined) ?? null;
}

export function categoryIcon(category: string): string {
  if (category === "invites") return "mail";
  if (category === "collaboration") return "users";
  return "bell";
}
