// The 50 newest announcements, drafts included, for the editor's list; and their deletion.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import type { AdminAnnouncementRow } from "../model/announcementDraft";

export const ADMIN_ANNOUNCEMENTS_KEY = ["admin-announcements"] as const;

export function useAdminAnnouncements() {
  return useQuery({
    queryKey: ADMIN_ANNOUNCEMENTS_KEY,
    queryFn: async () => {
      const { data, error } = await supabase.from("announcements").select("*").order("created_at", { ascending: false }).limit(50);
      if (error) throw new Error(error.message);
      return (data ?? []) as AdminAnnouncementRow[];
    },
  });
}

/** Deletes at once, without asking; the row's media and short link stay. */
export function useDeleteAnnouncement() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("announcements").delete().eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      toast.success("Announcement deleted");
      return queryClient.invalidateQueries({ queryKey: ADMIN_ANNOUNCEMENTS_KEY });
    },
    onError: (error: Error) => toast.error(`Delete failed: ${error.message}`),
  });
}
