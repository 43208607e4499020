// The weight and power of catalogue entries, read in one request for the items that link to them.
import { supabase } from "@/lib/backend/supabase";

import type { CatalogFigures } from "../../model/packages/equipmentPackage";

const toNumber = (value: unknown) => (value === null || value === undefined || value === "" ? null : Number(value));

export async function fetchCatalogFigures(ids: readonly string[]): Promise<Map<string, CatalogFigures>> {
  if (ids.length === 0) return new Map();
  const { data, error } = await supabase
    .from("gear_catalog_items")
    .select("id, weight_kg, power_watts")
    .in("id", [...ids]);
  if (error) throw new Error(error.message);
  const rows = (data ?? []) as { id: string; weight_kg: unknown; power_watts: unknown }[];
  return new Map(rows.map((row) => [row.id, { weight_kg: toNumber(row.weight_kg), power_watts: toNumber(row.power_watts) }]));
}
