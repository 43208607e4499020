// A user's gear package with its items as the pages hold them, the columns a write may carry, and
// the counts the package pages show.
import { plural } from "@/lib/util/plural";
import { itemCountText } from "../gearListView";

export interface EquipmentPackageItem {
  id: string;
  package_id: string;
  name: string;
  /** A department value. */
  category: string;
  quantity: number;
  catalog_item_id: string | null;
  /** When the item's catalogue link was last set (the backend stamps it). */
  catalog_ack_at?: string | null;
  created_at: string;
}

export interface EquipmentPackage {
  id: string;
  user_id: string;
  name: string;
  ownership_name: string | null;
  owner_address: string | null;
  created_at: string;
  items: EquipmentPackageItem[];
}

export type PackageItemFields = Pick<EquipmentPackageItem, "name" | "category" | "quantity"> & { catalog_item_id?: string | null };

export const PACKAGE_WRITE_KEYS = ["user_id", "name", "ownership_name", "owner_address"] as const;
export const PACKAGE_ITEM_WRITE_KEYS = ["package_id", "name", "category", "quantity", "catalog_item_id"] as const;

export const equipmentPackagesKey = ["equipment-packages"] as const;

export const PACKAGE_ICON = "package";

/** "1 item", "3 items" and the like. */

/** An item's department: its category lower-cased and trimmed, "other" when blank. */
export const itemDepartment = (category: string | null | undefined) => (category ?? "").trim().toLowerCase() || "other";

/** The packages with their items, each list in the order the rows were read. */
export function groupPackageItems(
  packages: readonly Omit<EquipmentPackage, "items">[],
  items: readonly EquipmentPackageItem[],
): EquipmentPackage[] {
  const byPackage = new Map<string, EquipmentPackageItem[]>(packages.map((pack) => [pack.id, []]));
  for (const item of items) byPackage.get(item.package_id)?.push(item);
  return packages.map((pack) => ({ ...pack, items: byPackage.get(pack.id) ?? [] }));
}

/** "<n> items · <k> departments", or "No items yet". */
export function packageContentsLine(pack: Pick<EquipmentPackage, "items">): string {
  if (pack.items.length === 0) return "No items yet";
  const departments = new Set(pack.items.map((item) => itemDepartment(item.category))).size;
  return `${itemCountText(pack.items.length)} · ${plural(departments, "department")}`;
}

/** The chosen package: the one last chosen while it exists, else the first. */
export function chosenPackage<T extends { id: string }>(packages: readonly T[], chosenId: string | null): T | null {
  return packages.find((pack) => pack.id === chosenId) ?? packages[0] ?? null;
}

/** The items of one package by department, ordered by the department order, then by value. */
export function packageSections(
  items: readonly EquipmentPackageItem[],
  deptOrder: (value: string) => number,
): { department: string; items: EquipmentPackageItem[] }[] {
  const sections = new Map<string, EquipmentPackageItem[]>();
  for (const item of items) {
    const department = item.category?.trim() ? item.category : "other";
    sections.set(department, [...(sections.get(department) ?? []), item]);
  }
  return [...sections.entries()]
    .sort(([a], [b]) => deptOrder(a) - deptOrder(b) || a.localeCompare(b))
    .map(([department, list]) => ({ department, items: list }));
}

/** The figures of an item's catalogue entry that the package pages show. */
export interface CatalogFigures {
  weight_kg: number | null;
  power_watts: number | null;
}

export const weightText = (figures: CatalogFigures | undefined) => (figures?.weight_kg == null ? "" : `${figures.weight_kg.toFixed(1)} kg`);
export const powerText = (figures: CatalogFigures | undefined) => (figures?.power_watts == null ? "" : `${figures.power_watts} W`);

/** "<kg>kg · <W>W", the figures that are known; empty when none is. */
export function compactFiguresText(figures: CatalogFigures | undefined): string {
  const parts = [
    figures?.weight_kg == null ? "" : `${figures.weight_kg.toFixed(1)}kg`,
    figures?.power_watts == null ? "" : `${figures.power_watts}W`,
  ];
  return parts.filter(Boolean).join(" · ");
}
