// The catalogue's backend calls: the name match, the vector match and an item's link.
import { supabase } from "@/lib/backend/supabase";
import type { CatalogMatchRow, VectorMatchRow } from "../../model/catalog/catalogMatch";
import { VECTOR_TIMEOUT_MS } from "../../model/catalog/enrichmentDecision";

/** The tables whose rows link to catalogue entries. */
export type CatalogLinkTable = "project_equipment" | "equipment_package_items";

/** Best first; an empty list when the answer is null. Throws the backend's error. */
export async function matchGearCatalog(name: string, category: string | null | undefined): Promise<CatalogMatchRow[]> {
  const { data, error } = await supabase.rpc("match_gear_catalog", { search_name: name, p_category: category || null });
  if (error) throw error;
  return ((data ?? []) as CatalogMatchRow[]).map((row) => ({ ...row, similarity_score: Number(row.similarity_score) }));
}

/** The vector match's rows, or null when it fails, answers without a list or takes over 10 s. */
export async function vectorMatchGear(
  name: string,
  category: string | null | undefined,
  timeoutMs = VECTOR_TIMEOUT_MS,
): Promise<VectorMatchRow[] | null> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timedOut = new Promise<null>((resolve) => {
    timer = setTimeout(() => resolve(null), timeoutMs);
  });
  const call = supabase.functions
    .invoke("gear-embed", { body: { mode: "query", name, category: category || null } })
    .then(({ data, error }) => {
      const matches = (data as { matches?: unknown } | null)?.matches;
      return error || !Array.isArray(matches) ? null : (matches as VectorMatchRow[]);
    })
    .catch(() => null);
  try {
    return await Promise.race([call, timedOut]);
  } finally {
    clearTimeout(timer);
  }
}

export async function setCatalogLink(table: CatalogLinkTable, rowId: string, catalogItemId: string | null): Promise<void> {
  const { error } = await supabase.from(table).update({ catalog_item_id: catalogItemId }).eq("id", rowId);
  if (error) throw error;
}
