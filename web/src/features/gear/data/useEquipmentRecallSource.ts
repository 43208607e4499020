// Owners and addresses used on any project the signed-in user owns, newest first: where a saved
// owner's usual address comes from.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { RecallItem } from "../model/recallRows";

const SOURCE_LIMIT = 500;

export function useEquipmentRecallSource() {
  const userId = useAuth().user?.id;
  return useQuery({
    queryKey: ["user-equipment-recall-source", userId ?? ""],
    enabled: Boolean(userId),
    staleTime: 5 * 60_000,
    queryFn: async (): Promise<RecallItem[]> => {
      const owned = await supabase
        .from("projects")
        .select("id")
        .eq("user_id", userId ?? "");
      if (owned.error) throw owned.error;
      const projectIds = ((owned.data ?? []) as { id: string }[]).map((project) => project.id);
      if (projectIds.length === 0) return [];
      const { data, error } = await supabase
        .from("project_equipment")
        .select("ownership, owner_address, created_at")
        .in("project_id", projectIds)
        .or("ownership.not.is.null,owner_address.not.is.null")
        .order("created_at", { ascending: false })
        .limit(SOURCE_LIMIT);
      if (error) throw error;
      return (data ?? []) as RecallItem[];
    },
  });
}
