// One page of the catalogue, by name, optionally narrowed by a literal name search and a category.
import { keepPreviousData, useQuery } from "@tanstack/react-query";

import { containsPattern } from "@/lib/backend/searchPattern";
import { supabase } from "@/lib/backend/supabase";
import { CATALOG_PAGE_SIZE, type AdminCatalogItem } from "../model/catalogItem";
import { catalogKeys } from "./catalogKeys";

export function useCatalogItems(search: string, category: string, page: number) {
  return useQuery({
    queryKey: catalogKeys.itemsPage(search, category, page),
    placeholderData: keepPreviousData,
    queryFn: async () => {
      let query = supabase
        .from("gear_catalog_items")
        .select("*", { count: "exact" })
        .order("canonical_name", { ascending: true })
        .range(page * CATALOG_PAGE_SIZE, page * CATALOG_PAGE_SIZE + CATALOG_PAGE_SIZE - 1);
      const text = search.trim();
      if (text) query = query.ilike("canonical_name", containsPattern(text));
      if (category !== "all") query = query.eq("category", category);
      const { data, error, count } = await query;
      if (error) throw new Error(error.message);
      return { items: (data ?? []) as AdminCatalogItem[], total: count ?? 0 };
    },
  });
}
