// A script's stash of snippets, newest first; refetched after each of the user's own changes.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { stashTitle, type ScriptStashItem } from "../model/stash";
import { NOT_AUTHENTICATED } from "./useScriptComments";

export const scriptStashKey = (scriptId: string) => ["script-stash", scriptId] as const;

async function readStash(scriptId: string): Promise<ScriptStashItem[]> {
  const { data, error } = await supabase
    .from("script_stash_items")
    .select("id, title, content, created_at, user_id")
    .eq("script_id", scriptId)
    .order("created_at", { ascending: false });
  if (error) throw new Error(error.message);
  return (data ?? []) as ScriptStashItem[];
}

const failed = (title: string) => (error: Error) => toast({ title, description: error.message, variant: "destructive" });

// An update or delete that the policies filter out touches no row; say so instead of "done".
function touched(data: unknown[] | null, what: string): void {
  if (!data?.length) throw new Error(`You cannot ${what} items of this stash`);
}

export function useScriptStash(scriptId: string) {
  const user = useAuth().user;
  const client = useQueryClient();
  const key = scriptStashKey(scriptId);
  const items = useQuery({ queryKey: key, queryFn: () => readStash(scriptId) });
  const refetch = () => client.invalidateQueries({ queryKey: key });

  const add = useMutation({
    mutationFn: async ({ title, content }: { title: string; content: string }) => {
      if (!user) throw new Error(NOT_AUTHENTICATED);
      const { error } = await supabase.from("script_stash_items").insert({
        script_id: scriptId,
        user_id: user.id,
        title: stashTitle(title, items.data?.length ?? 0),
        content: content.trim(),
      });
      if (error) throw new Error(error.message);
    },
    onError: failed("Could not stash the snippet"),
    onSettled: refetch,
  });
  const rename = useMutation({
    mutationFn: async ({ id, title }: { id: string; title: string }) => {
      const { data, error } = await supabase.from("script_stash_items").update({ title: title.trim() }).eq("id", id).select("id");
      if (error) throw new Error(error.message);
      touched(data, "rename");
    },
    onError: failed("Could not rename the snippet"),
    onSettled: refetch,
  });
  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { data, error } = await supabase.from("script_stash_items").delete().eq("id", id).select("id");
      if (error) throw new Error(error.message);
      touched(data, "delete");
    },
    onMutate: async (id) => {
      await client.cancelQueries({ queryKey: key });
      const previous = client.getQueryData<ScriptStashItem[]>(key);
      client.setQueryData<ScriptStashItem[]>(
        key,
        (previous ?? []).filter((item) => item.id !== id),
      );
      return { previous };
    },
    onError: (error, _id, context) => {
      client.setQueryData(key, context?.previous);
      failed("Could not delete the snippet")(error);
    },
    onSettled: refetch,
  });

  return {
    items: items.data ?? [],
    isLoading: items.isLoading,
    /** Resolves to whether the snippet was stored. */
    addItem: (input: { title: string; content: string }) =>
      add.mutateAsync(input).then(
        () => true,
        () => false,
      ),
    isAdding: add.isPending,
    renameItem: (id: string, title: string) => rename.mutate({ id, title }),
    deleteItem: (id: string) => remove.mutate(id),
  };
}
