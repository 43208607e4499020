// The sidebar's entries as the user arranged them: the stored list read against the defaults, and
// the reorder rule that moves entries of one group only.
import { NAV_ITEMS, type NavGroup } from "./navItems";

export interface SidebarItem {
  id: string;
  label: string;
  visible: boolean;
  group: NavGroup;
}

const dashboard = (id: string, label: string): SidebarItem => ({ id, label, visible: true, group: "dashboard" });
const project = (id: string, label: string): SidebarItem => ({ id, label, visible: true, group: "project" });

export const DEFAULT_SIDEBAR_ITEMS: readonly SidebarItem[] = [
  dashboard("contacts", "Contacts"),
  dashboard("equipment", "Equipment"),
  dashboard("starred", "Starred"),
  dashboard("archived", "Archived"),
  dashboard("canvases", "Whiteboards"),
  dashboard("plans", "Diagrams"),
  dashboard("beats", "Beat Boards"),
  dashboard("documents", "Documents"),
  dashboard("slides", "Slides"),
  dashboard("scripts", "Scripts"),
  ...NAV_ITEMS.filter((item) => item.group === "project").map((item) => project(item.id, item.label)),
];

export const PLUS_BUTTON_ACTION_IDS = [
  "new-project",
  "quick-idea",
  "quick-todo",
  "new-canvas",
  "new-document",
  "new-plan",
  "new-beat",
  "new-slides",
  "new-script",
] as const;
export type PlusButtonAction = (typeof PLUS_BUTTON_ACTION_IDS)[number];

export function validShortcutAction(value: unknown): PlusButtonAction {
  return (PLUS_BUTTON_ACTION_IDS as readonly unknown[]).includes(value) ? (value as PlusButtonAction) : "new-project";
}

/** A stored list read against the defaults: known ids in stored order, new ones appended; null when unusable. */
export function normaliseSidebarItems(stored: unknown): SidebarItem[] | null {
  if (!Array.isArray(stored) || stored.length === 0) return null;
  const byId = new Map(DEFAULT_SIDEBAR_ITEMS.map((item) => [item.id, item]));
  const result: SidebarItem[] = [];
  const seen = new Set<string>();
  for (const entry of stored) {
    if (typeof entry !== "object" || entry === null) continue;
    const { id, visible } = entry as { id?: unknown; visible?: unknown };
    const known = typeof id === "string" ? byId.get(id) : undefined;
    if (!known || seen.has(known.id)) continue;
    seen.add(known.id);
    result.push({ ...known, visible: typeof visible === "boolean" ? visible : known.visible });
  }
  for (const item of DEFAULT_SIDEBAR_ITEMS) if (!seen.has(item.id)) result.push({ ...item });
  return result.length > 0 ? result : null;
}

/** Reorders the listed ids among the places of their group; every other entry keeps its place. */
export function reorderSidebarItems(items: readonly SidebarItem[], ids: readonly string[]): SidebarItem[] {
  const byId = new Map(items.map((item) => [item.id, item]));
  const group = ids.map((id) => byId.get(id)).find((item) => item !== undefined)?.group;
  if (!group) return [...items];
  const listed = ids.filter((id, index) => byId.get(id)?.group === group && ids.indexOf(id) === index);
  const listedSet = new Set(listed);
  const queue = listed.map((id) => byId.get(id) as SidebarItem);
  return items.map((item) => (listedSet.has(item.id) ? (queue.shift() as SidebarItem) : item));
}

export function toggleSidebarItem(items: readonly SidebarItem[], id: string): SidebarItem[] {
  return items.map((item) => (item.id === id ? { ...item, visible: !item.visible } : item));
}
