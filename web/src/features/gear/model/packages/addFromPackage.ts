// The "Add from package" panel of the gear list: the department chips of a package, the items a
// chip and search show, what an add inserts, and which linked items' catalogue entries changed
// since they were reviewed in the package.
import { capitalised } from "@/lib/util/capitalised";
import { plural } from "@/lib/util/plural";
import { EQUIPMENT_CATEGORIES } from "../equipment";
import { itemDepartment, type EquipmentPackage, type EquipmentPackageItem } from "./equipmentPackage";

export const ALL_CHIP = "all";

export interface DepartmentChip {
  value: string;
  label: string;
}

/** "All (<n>)", then the built-in departments present in their order, then the others as they first appear. */
export function departmentChips(items: readonly EquipmentPackageItem[]): DepartmentChip[] {
  const counts = new Map<string, number>();
  for (const item of items) {
    const department = itemDepartment(item.category);
    counts.set(department, (counts.get(department) ?? 0) + 1);
  }
  const builtIn = EQUIPMENT_CATEGORIES.filter((category) => counts.has(category.value)).map((category) => ({
    value: category.value,
    label: category.label,
  }));
  const others = [...counts.keys()]
    .filter((value) => !EQUIPMENT_CATEGORIES.some((category) => category.value === value))
    .map((value) => ({ value, label: capitalised(value) }));
  return [
    { value: ALL_CHIP, label: `All (${items.length})` },
    ...[...builtIn, ...others].map((chip) => ({ value: chip.value, label: `${chip.label} (${counts.get(chip.value) ?? 0})` })),
  ];
}

export function visiblePackageItems(items: readonly EquipmentPackageItem[], chip: string, search: string): EquipmentPackageItem[] {
  const query = search.trim().toLowerCase();
  return items.filter(
    (item) => (chip === ALL_CHIP || itemDepartment(item.category) === chip) && (!query || item.name.toLowerCase().includes(query)),
  );
}

export type Picks = Readonly<Record<string, number>>;

export const pickedTotal = (picks: Picks) => Object.values(picks).reduce((sum, count) => sum + count, 0);

export const addButtonText = (count: number) => `Add ${plural(count, "item")}`;
export const addedText = (count: number) => `Added ${plural(count, "item")}`;

export interface PackagePayload {
  itemId: string;
  input: {
    name: string;
    category: string;
    quantity: number;
    urgency: "medium";
    ownership?: string;
    owner_address?: string;
    catalog_item_id?: string;
  };
}

/** One insert per picked item, carrying the package's owner and the item's catalogue link. */
export function packagePayloads(pack: EquipmentPackage, picks: Picks): PackagePayload[] {
  return pack.items.flatMap((item) => {
    const quantity = picks[item.id] ?? 0;
    if (quantity <= 0) return [];
    const input: PackagePayload["input"] = { name: item.name, category: itemDepartment(item.category), quantity, urgency: "medium" };
    if (pack.ownership_name) input.ownership = pack.ownership_name;
    if (pack.owner_address) input.owner_address = pack.owner_address;
    if (item.catalog_item_id) input.catalog_item_id = item.catalog_item_id;
    return [{ itemId: item.id, input }];
  });
}

export interface CatalogEntryStamp {
  id: string;
  canonical_name: string;
  updated_at: string;
}

export interface ChangedCatalogItem {
  name: string;
  /** The entry's name now, when it differs from the item's. */
  now: string | null;
}

/** The linked items whose entry was renamed, or updated after the item's link was reviewed. */
export function changedCatalogItems(items: readonly EquipmentPackageItem[], entries: readonly CatalogEntryStamp[]): ChangedCatalogItem[] {
  const byId = new Map(entries.map((entry) => [entry.id, entry]));
  return items.flatMap((item) => {
    const entry = item.catalog_item_id ? byId.get(item.catalog_item_id) : undefined;
    if (!entry) return [];
    const renamed = entry.canonical_name.toLowerCase() !== item.name.toLowerCase();
    const updated = Boolean(item.catalog_ack_at) && Date.parse(entry.updated_at) > Date.parse(item.catalog_ack_at ?? "");
    if (!renamed && !updated) return [];
    return [{ name: item.name, now: renamed ? entry.canonical_name : null }];
  });
}

export const changedItemLine = (item: ChangedCatalogItem) => (item.now ? `${item.name} (now: ${item.now})` : item.name);
