// Catalogue entries by id: one for a card of technical figures, several for a list of linked rows.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { catalogBatchIds, gearCatalogItemKey, gearCatalogItemsBatchKey, type GearCatalogItem } from "../../model/catalog/catalogEntry";

/** Null when the entry does not exist (or is gone). */
export function useGearCatalogItem(id: string | null | undefined) {
  return useQuery({
    queryKey: gearCatalogItemKey(id ?? ""),
    enabled: Boolean(id),
    queryFn: async (): Promise<GearCatalogItem | null> => {
      const { data, error } = await supabase
        .from("gear_catalog_items")
        .select("*")
        .eq("id", id as string)
        .maybeSingle();
      if (error) throw error;
      return (data as GearCatalogItem | null) ?? null;
    },
  });
}

export function useGearCatalogItemsBatch(ids: readonly (string | null | undefined)[]) {
  const wanted = catalogBatchIds(ids);
  return useQuery({
    queryKey: gearCatalogItemsBatchKey(wanted),
    enabled: wanted.length > 0,
    queryFn: async (): Promise<GearCatalogItem[]> => {
      const { data, error } = await supabase.from("gear_catalog_items").select("*").in("id", wanted);
      if (error) throw error;
      return (data ?? []) as GearCatalogItem[];
    },
  });
}
