// The public gear list as its page shows it: the payload picked field by field from what the
// backend sent, and the items grouped by department, then by owner and address.
import { plural } from "@/lib/util/plural";
import { readPageBranding, type PageBranding } from "@/features/branding/model/brandUtils";
import { textOrNull } from "@/lib/util/unknownText";

import { EQUIPMENT_CATEGORIES } from "../equipment";

export interface SharedGearItem {
  id: string;
  name: string;
  category: string | null;
  quantity: number;
  notes: string | null;
  urgency: string | null;
  ownership: string | null;
  owner_address: string | null;
  pickup_date: string | null;
  dropoff_date: string | null;
}

export interface SharedGearList {
  project_title: string | null;
  items: SharedGearItem[];
  branding: PageBranding | null;
  shared_at: string | null;
  last_updated: string | null;
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);

function readItem(item: Record<string, unknown>): SharedGearItem {
  return {
    id: String(item.id ?? ""),
    name: textOrNull(item.name) ?? "",
    category: textOrNull(item.category),
    quantity: typeof item.quantity === "number" ? item.quantity : 1,
    notes: textOrNull(item.notes),
    urgency: textOrNull(item.urgency),
    ownership: textOrNull(item.ownership),
    owner_address: textOrNull(item.owner_address),
    pickup_date: textOrNull(item.pickup_date),
    dropoff_date: textOrNull(item.dropoff_date),
  };
}

/** Null for no list: an empty answer means an invalid or disabled link. */
export function readSharedGearList(data: unknown): SharedGearList | null {
  const row = Array.isArray(data) ? data[0] : data;
  if (!isRecord(row)) return null;
  return {
    project_title: textOrNull(row.project_title),
    items: Array.isArray(row.items) ? row.items.filter(isRecord).map(readItem) : [],
    branding: readPageBranding(row.branding),
    shared_at: textOrNull(row.shared_at),
    last_updated: textOrNull(row.last_updated),
  };
}

export interface SharedOwnerGroup {
  key: string;
  /** The owner as written on the group's first item; null for items without one. */
  owner: string | null;
  address: string | null;
  items: SharedGearItem[];
}

export interface SharedDepartment {
  value: string;
  label: string;
  count: number;
  owners: SharedOwnerGroup[];
}

/** The built-in label of a department, else the value as stored. */
export function sharedDepartmentLabel(value: string): string {
  return EQUIPMENT_CATEGORIES.find((category) => category.value === value)?.label ?? value;
}

const blankToNull = (value: string | null) => value?.trim() || null;

/** Departments in the order of their values; owners in order of first appearance, owner and address compared ignoring case. */
export function groupSharedGear(items: readonly SharedGearItem[]): SharedDepartment[] {
  const departments = new Map<string, Map<string, SharedOwnerGroup>>();
  for (const item of items) {
    const value = item.category?.trim() ? item.category : "other";
    const owners = departments.get(value) ?? new Map<string, SharedOwnerGroup>();
    departments.set(value, owners);
    const owner = blankToNull(item.ownership);
    const address = blankToNull(item.owner_address);
    const key = `${owner?.toLowerCase() ?? ""}\u0000${address?.toLowerCase() ?? ""}`;
    const group = owners.get(key) ?? { key, owner, address, items: [] };
    owners.set(key, group);
    group.items.push(item);
  }
  return [...departments.entries()]
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([value, owners]) => {
      const groups = [...owners.values()];
      return {
        value,
        label: sharedDepartmentLabel(value),
        count: groups.reduce((sum, group) => sum + group.items.length, 0),
        owners: groups,
      };
    });
}

/** "<n> items · <k> departments". */
export const sharedGearSubtitle = (itemCount: number, departmentCount: number) =>
  `${plural(itemCount, "item")} · ${plural(departmentCount, "department")}`;
