// The gear package file: what an export writes (format version 1, two-space indented) and how an
// import reads one back, leniently: a file of one package, a list of packages or a whole export.
import { plural } from "@/lib/util/plural";
import { type EquipmentPackage } from "./equipmentPackage";

export const PACKAGE_FILE_VERSION = 1;
export const ALL_PACKAGES_FILE_NAME = "equipment-packages.json";
export const INVALID_PACKAGE_FILE_TEXT = "Invalid JSON file";

export interface PackageFileItem {
  name: string;
  category: string;
  quantity: number;
  catalog_item_id?: string;
}

export interface PackageFilePackage {
  name: string;
  ownership_name: string | null;
  owner_address: string | null;
  items: PackageFileItem[];
}

export interface ParsedPackageFile {
  packages: PackageFilePackage[];
  /** Entries that are no package: without a text name. */
  skipped: number;
}

export class InvalidPackageFile extends Error {
  constructor() {
    super(INVALID_PACKAGE_FILE_TEXT);
    this.name = "InvalidPackageFile";
  }
}

/** The package's name lower-cased, each run of white space a hyphen, then ".json". */
export const packageFileName = (name: string) => `${name.toLowerCase().replace(/\s+/g, "-")}.json`;

function fileItem(item: EquipmentPackage["items"][number]): PackageFileItem {
  const entry: PackageFileItem = { name: item.name, category: item.category, quantity: item.quantity };
  if (item.catalog_item_id) entry.catalog_item_id = item.catalog_item_id;
  return entry;
}

export function packageFileText(packages: readonly EquipmentPackage[]): string {
  const file = {
    reelmark_equipment_packages: PACKAGE_FILE_VERSION,
    packages: packages.map((pack) => ({
      name: pack.name,
      ownership_name: pack.ownership_name,
      owner_address: pack.owner_address,
      items: pack.items.map(fileItem),
    })),
  };
  return JSON.stringify(file, null, 2);
}

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);
const textOrNull = (value: unknown) => (typeof value === "string" ? value : null);

function readQuantity(value: unknown): number {
  if (typeof value !== "number" || !Number.isFinite(value)) return 1;
  return Math.max(1, Math.round(value));
}

function readItem(value: unknown): PackageFileItem | null {
  if (!isRecord(value) || typeof value.name !== "string") return null;
  const item: PackageFileItem = {
    name: value.name,
    category: typeof value.category === "string" && value.category ? value.category : "other",
    quantity: readQuantity(value.quantity),
  };
  if (typeof value.catalog_item_id === "string" && UUID.test(value.catalog_item_id)) item.catalog_item_id = value.catalog_item_id;
  return item;
}

function readPackage(value: unknown): PackageFilePackage | null {
  if (!isRecord(value) || typeof value.name !== "string") return null;
  const items = Array.isArray(value.items) ? value.items.map(readItem).filter((item) => item !== null) : [];
  return {
    name: value.name,
    ownership_name: textOrNull(value.ownership_name),
    owner_address: textOrNull(value.owner_address),
    items,
  };
}

/** Throws InvalidPackageFile for text that is not JSON. */
export function parsePackageFile(text: string): ParsedPackageFile {
  let value: unknown;
  try {
    value = JSON.parse(text);
  } catch {
    throw new InvalidPackageFile();
  }
  const entries = isRecord(value) && Array.isArray(value.packages) ? value.packages : Array.isArray(value) ? value : [value];
  const packages = entries.map(readPackage).filter((pack) => pack !== null);
  return { packages, skipped: entries.length - packages.length };
}

export interface ImportOutcome {
  imported: number;
  skipped: number;
  /** Packages that could not be stored whole; none of them is left behind. */
  failed: number;
}

/** "Imported 2 packages", then ", 1 skipped" and ", 1 failed" when there were any. */
export function importOutcomeText({ imported, skipped, failed }: ImportOutcome): string {
  let text = `Imported ${plural(imported, "package")}`;
  if (skipped > 0) text += `, ${skipped} skipped`;
  if (failed > 0) text += `, ${failed} failed`;
  return text;
}
