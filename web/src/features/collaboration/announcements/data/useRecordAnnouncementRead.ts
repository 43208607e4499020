// Records that the user saw, dismissed or followed an announcement. Only the chosen column is
// sent; the backend stamps it with its own clock and keeps the others.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { READ_COLUMNS, type ReadKind } from "../model/announcement";
import { announcementReadsKey } from "./useAnnouncements";

export const NOTHING_SAVED = "The database accepted the request but changed no rows, so nothing was saved.";

export function useRecordAnnouncementRead(): (announcementId: string, kind: ReadKind) => Promise<void> {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  return useCallback(
    async (announcementId: string, kind: ReadKind) => {
      if (!userId) throw new Error("Not signed in.");
      const { data, error } = await supabase
        .from("announcement_reads")
        .upsert(
          { announcement_id: announcementId, user_id: userId, [READ_COLUMNS[kind]]: new Date().toISOString() },
          { onConflict: "announcement_id,user_id" },
        )
        .select("id");
      if (error) throw new Error(error.message);
      if (!data || data.length === 0) throw new Error(NOTHING_SAVED);
      await queryClient.invalidateQueries({ queryKey: announcementReadsKey(userId) });
    },
    [userId, queryClient],
  );
}
