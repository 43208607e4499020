// A catalogue item as the administration edits it: the form's values, the fields sent on save,
// and the labels the table shows.
import { builtInCategoryLabel } from "@/features/gear/model/departments";
import { plural } from "@/lib/util/plural";

export interface AdminCatalogItem {
  id: string;
  canonical_name: string;
  brand: string | null;
  model: string | null;
  category: string;
  weight_kg: number | null;
  weight_lbs: number | null;
  power_watts: number | null;
  amps_at_120v: number | null;
  amps_at_240v: number | null;
  amps_dc: number | null;
  voltage_range: string | null;
  connector_type: string | null;
  mount_connector: string | null;
  notes: string | null;
  source: string | null;
  confidence: number | null;
  manually_verified: boolean;
  battery_types: string[] | null;
  dimensions_mm: string | null;
}

export const CATALOG_PAGE_SIZE = 50;

type TextField = "canonical_name" | "brand" | "model" | "voltage_range" | "connector_type" | "mount_connector" | "notes";
type NumberField = "weight_kg" | "power_watts" | "amps_at_120v" | "amps_at_240v" | "amps_dc";

// Every field as typed (numbers too), with the category and the verified switch.
export type CatalogFormValues = Record<TextField | NumberField, string> & {
  category: string;
  manually_verified: boolean;
};

export function catalogFormValues(item: AdminCatalogItem | null): CatalogFormValues {
  const text = (value: string | number | null | undefined) => (value === null || value === undefined ? "" : String(value));
  return {
    canonical_name: text(item?.canonical_name),
    brand: text(item?.brand),
    model: text(item?.model),
    voltage_range: text(item?.voltage_range),
    connector_type: text(item?.connector_type),
    mount_connector: text(item?.mount_connector),
    notes: text(item?.notes),
    weight_kg: text(item?.weight_kg),
    power_watts: text(item?.power_watts),
    amps_at_120v: text(item?.amps_at_120v),
    amps_at_240v: text(item?.amps_at_240v),
    amps_dc: text(item?.amps_dc),
    category: item?.category ?? "other",
    manually_verified: item?.manually_verified ?? false,
  };
}

const decimal = (text: string) => {
  const value = Number.parseFloat(text);
  return Number.isFinite(value) ? value : null;
};

/** The fields a save sends: texts trimmed (null when blank), numbers or null, pounds from kilograms. */
export function catalogFields(values: CatalogFormValues, item: AdminCatalogItem | null) {
  const trimmed = (text: string) => text.trim() || null;
  const weight = decimal(values.weight_kg);
  return {
    canonical_name: values.canonical_name.trim(),
    brand: trimmed(values.brand),
    model: trimmed(values.model),
    voltage_range: trimmed(values.voltage_range),
    connector_type: trimmed(values.connector_type),
    mount_connector: trimmed(values.mount_connector),
    notes: trimmed(values.notes),
    category: values.category || "other",
    weight_kg: weight,
    weight_lbs: weight === null ? null : Math.round(weight * 2.20462 * 100) / 100,
    power_watts: decimal(values.power_watts),
    amps_at_120v: decimal(values.amps_at_120v),
    amps_at_240v: decimal(values.amps_at_240v),
    amps_dc: decimal(values.amps_dc),
    source: item?.source ?? "admin",
    ...(item ? { manually_verified: values.manually_verified } : {}),
  };
}

/** The category's label, else the stored value with its first letter in capitals. */
export const categoryLabel = (value: string | null): string => builtInCategoryLabel(value ?? "");

export const pageCount = (total: number) => Math.max(1, Math.ceil(total / CATALOG_PAGE_SIZE));

/** The toast after a deletion: how many pieces of user gear lost their link, when any did. */
export function deletedText(name: string, unlinked: number): string {
  return unlinked > 0 ? `${name} deleted. ${plural(unlinked, "piece", "pieces")} of user gear lost its catalog link.` : `${name} deleted`;
}
