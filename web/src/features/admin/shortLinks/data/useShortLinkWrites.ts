// Creating, changing and deleting short links; each success refreshes every short-link list.
import { useMutation, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { createFailureText, type ShortLinkFields } from "../model/shortLinks";
import { shortLinkKeys } from "./shortLinkKeys";

type ShortLinkChange = Partial<ShortLinkFields> & { is_active?: boolean };

export function useShortLinkWrites() {
  const queryClient = useQueryClient();
  const refresh = () => queryClient.invalidateQueries({ queryKey: shortLinkKeys.all });

  const create = useMutation({
    mutationFn: async (fields: ShortLinkFields) => {
      const { data } = await supabase.auth.getUser();
      const { error } = await supabase.from("short_links").insert({ ...fields, created_by: data.user?.id ?? null });
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      toast.success("Short link created");
      return refresh();
    },
    onError: (error: Error) => toast.error(createFailureText(error.message)),
  });

  const update = useMutation({
    mutationFn: async ({ id, change }: { id: string; change: ShortLinkChange }) => {
      const { error } = await supabase
        .from("short_links")
        .update({ ...change, updated_at: new Date().toISOString() })
        .eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      toast.success("Short link updated");
      return refresh();
    },
    onError: (error: Error) => toast.error(`Update failed: ${error.message}`),
  });

  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("short_links").delete().eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => {
      toast.success("Short link deleted");
      return refresh();
    },
    onError: (error: Error) => toast.error(`Delete failed: ${error.message}`),
  });

  return { create, update, remove };
}
