// What the gear list shows: the filters, the sort, and the two ways of grouping by department.
import { plural } from "@/lib/util/plural";
import { builtInCategoryLabel } from "./departments";
import type { EquipmentItem } from "./equipment";
import { priorityRank } from "./priority";

export const GEAR_SORT_KEYS = ["category", "name", "urgency", "pickup_date", "created_at"] as const;
export type GearSortKey = (typeof GEAR_SORT_KEYS)[number];

export const GEAR_SORT_OPTIONS: { value: GearSortKey; label: string }[] = [
  { value: "category", label: "Department" },
  { value: "name", label: "Name" },
  { value: "urgency", label: "Priority" },
  { value: "pickup_date", label: "Pickup Date" },
  { value: "created_at", label: "Created" },
];

export interface GearFilters {
  owner: string | null;
  department: string | null;
}

export const categoryOf = (item: Pick<EquipmentItem, "category">) => item.category || "other";

const byText = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);

function compareBy(key: GearSortKey, a: EquipmentItem, b: EquipmentItem): number {
  switch (key) {
    case "category":
      return byText(categoryOf(a), categoryOf(b)) || byText(a.created_at, b.created_at);
    case "urgency":
      return priorityRank(a.urgency) - priorityRank(b.urgency);
    case "pickup_date":
      return byText(a.pickup_date || "9999", b.pickup_date || "9999");
    case "name":
      return byText(a.name, b.name);
    case "created_at":
      return byText(a.created_at, b.created_at);
  }
}

/** Filtered and sorted; ties keep the loaded order. */
export function shownItems(items: readonly EquipmentItem[], filters: GearFilters, sortKey: GearSortKey): EquipmentItem[] {
  return items
    .filter((item) => filters.owner === null || (item.ownership ?? "") === filters.owner)
    .filter((item) => filters.department === null || categoryOf(item) === filters.department)
    .map((item, index) => ({ item, index }))
    .sort((a, b) => compareBy(sortKey, a.item, b.item) || a.index - b.index)
    .map(({ item }) => item);
}

export interface GearGroup {
  value: string;
  label: string;
  items: EquipmentItem[];
}

function groupByCategory(items: readonly EquipmentItem[]): Map<string, EquipmentItem[]> {
  const groups = new Map<string, EquipmentItem[]>();
  for (const item of items) groups.set(categoryOf(item), [...(groups.get(categoryOf(item)) ?? []), item]);
  return groups;
}

/** The tables' groups: in the department list's order, then by value. */
export function tableGroups(
  items: readonly EquipmentItem[],
  deptOrder: (value: string) => number,
  deptLabel: (value: string) => string,
): GearGroup[] {
  return [...groupByCategory(items)]
    .sort(([a], [b]) => deptOrder(a) - deptOrder(b) || byText(a, b))
    .map(([value, rows]) => ({ value, label: deptLabel(value), items: rows }));
}

/** The card grid's and list's groups: by the plain order of the value, with the built-in labels. */
export function cardGroups(items: readonly EquipmentItem[]): GearGroup[] {
  return [...groupByCategory(items)]
    .sort(([a], [b]) => byText(a, b))
    .map(([value, rows]) => ({ value, label: builtInCategoryLabel(value), items: rows }));
}

export const itemCountText = (count: number) => plural(count, "item");

/** The named owners in use, sorted: the toolbar's owner filter never offers "no owner". */
export function ownerFilterList(items: readonly EquipmentItem[]): string[] {
  return [...new Set(items.map((item) => item.ownership ?? "").filter((owner) => owner !== ""))].sort(byText);
}

/** The department list's values in its order, then every other value in use, sorted. */
export function departmentFilterList(items: readonly EquipmentItem[], listed: readonly string[]): string[] {
  const known = new Set(listed);
  const others = [...new Set(items.map((item) => item.category ?? "").filter((value) => value !== "" && !known.has(value)))].sort(byText);
  return [...listed, ...others];
}

export function departmentCount(items: readonly EquipmentItem[]): number {
  return new Set(items.map(categoryOf)).size;
}

/** A new custom column's key: the name made safe, then the time, so two columns never share one. */
export function customColumnKey(name: string, now: number): `cf_${string}` {
  return `cf_${name.toLowerCase().replace(/[^a-z0-9]/g, "_")}_${now}`;
}

/** "MMM d, yyyy" for a stored day; a day that does not parse is shown as stored. */
export function gearDateText(day: string | null | undefined): string {
  if (!day) return "";
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(day);
  if (!match) return day;
  const date = new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]));
  if (date.getMonth() !== Number(match[2]) - 1) return day;
  return new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", year: "numeric" }).format(date);
}
