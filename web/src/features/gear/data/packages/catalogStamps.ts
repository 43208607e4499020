// The names and update times of catalogue entries, for the check that a package's linked items
// still match what the catalogue says.
import { supabase } from "@/lib/backend/supabase";

import type { CatalogEntryStamp } from "../../model/packages/addFromPackage";

/** Null when the catalogue cannot be read: the check is then skipped. */
export async function fetchCatalogStamps(ids: readonly string[]): Promise<CatalogEntryStamp[] | null> {
  if (ids.length === 0) return [];
  const { data, error } = await supabase
    .from("gear_catalog_items")
    .select("id, canonical_name, updated_at")
    .in("id", [...ids]);
  return error ? null : ((data ?? []) as CatalogEntryStamp[]);
}
