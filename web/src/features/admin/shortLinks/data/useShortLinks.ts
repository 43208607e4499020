// The short links, newest first; a search keeps those whose slug, label or destination contains it.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { anyColumnContains } from "@/lib/backend/searchPattern";
import type { ShortLinkRow } from "../model/shortLinks";
import { shortLinkKeys } from "./shortLinkKeys";

export function useShortLinks(search: string) {
  return useQuery({
    queryKey: shortLinkKeys.search(search),
    queryFn: async () => {
      let query = supabase.from("short_links").select("*").order("created_at", { ascending: false });
      const text = search.trim();
      if (text) query = query.or(anyColumnContains(["slug", "label", "target_url"], text));
      const { data, error } = await query;
      if (error) throw new Error(error.message);
      return (data ?? []) as ShortLinkRow[];
    },
  });
}
