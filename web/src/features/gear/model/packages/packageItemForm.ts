// The item form of a package ("Add item", "Edit item"): its values and what a save sends.
import type { PackageItemFields } from "./equipmentPackage";

export interface PackageItemValues {
  name: string;
  category: string;
  quantity: number;
}

/** The fields whose values differ from the item's, the name trimmed; nothing when none changed. */
export function changedItemFields(item: PackageItemValues, values: PackageItemValues): Partial<PackageItemFields> {
  const changes: Partial<PackageItemFields> = {};
  const name = values.name.trim();
  if (name && name !== item.name) changes.name = name;
  if (values.category !== item.category) changes.category = values.category;
  if (values.quantity !== item.quantity) changes.quantity = values.quantity;
  return changes;
}

/** The owner details as stored: each trimmed, null when blank. */
export function ownerDetails(ownership: string, address: string) {
  return { ownership_name: ownership.trim() || null, owner_address: address.trim() || null };
}
