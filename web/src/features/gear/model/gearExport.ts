// The gear PDF: which items go in under the export panel's filters, and how each is printed.
import type { ExportOptions } from "@/features/hub/model/exportPrefs";
import type { EquipmentItem } from "./equipment";

export type GearGroupBy = "department" | "ownership" | "flat";

export const GEAR_EXPORT_DEFAULTS: ExportOptions = {
  orientation: "portrait",
  pageSize: "letter",
  groupBy: "department",
  departmentScope: "all",
  ownerScope: "all",
};

export const NO_GEAR_MATCHES = "No gear matches your filters";
/** The owner key of items without an owner. */
export const UNASSIGNED_OWNER_KEY = "";

export interface GearExportRow {
  category: string;
  name: string;
  quantity: number;
  ownership: string;
  ownerAddress: string;
  pickupDate: string;
  dropoffDate: string;
  urgency: string;
  notes: string;
}

export function gearGroupBy(options: ExportOptions): GearGroupBy {
  return options.groupBy === "ownership" || options.groupBy === "flat" ? options.groupBy : "department";
}

const textList = (value: unknown): string[] =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : [];

export function exportedGear(items: readonly EquipmentItem[], options: ExportOptions): GearExportRow[] {
  const departments = new Set(textList(options.selectedDepartments));
  const owners = new Set(textList(options.selectedOwnerKeys));
  return items
    .filter((item) => options.departmentScope !== "custom" || departments.has(item.category || "other"))
    .filter((item) => options.ownerScope !== "custom" || owners.has(item.ownership ?? UNASSIGNED_OWNER_KEY))
    .map((item) => ({
      category: item.category || "other",
      name: item.name,
      quantity: item.quantity,
      ownership: item.ownership ?? "",
      ownerAddress: item.owner_address ?? "",
      pickupDate: item.pickup_date ?? "",
      dropoffDate: item.dropoff_date ?? "",
      urgency: item.urgency,
      notes: item.notes ?? "",
    }));
}

/** The departments in use, in the order first met. */
export function exportDepartmentValues(items: readonly EquipmentItem[]): string[] {
  return [...new Set(items.map((item) => item.category || "other"))];
}

/** Every distinct owner, then the unassigned key when some item has no owner. */
export function exportOwnerKeys(items: readonly EquipmentItem[]): string[] {
  const named = [...new Set(items.map((item) => item.ownership ?? "").filter((owner) => owner !== ""))].sort();
  return items.some((item) => !item.ownership) ? [...named, UNASSIGNED_OWNER_KEY] : named;
}

export function gearFileName(title: string | null | undefined): string {
  const base = (title ?? "").trim().replace(/\s+/g, "-");
  return `${base || "gear"}-gearlist.pdf`;
}
