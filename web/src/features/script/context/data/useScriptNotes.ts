// The production notes of a script: one row, saved 800 ms after the last keystroke.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";

export const scriptNotesKey = (scriptId: string) => ["script-notes", scriptId] as const;

async function readNote(scriptId: string): Promise<string> {
  const { data, error } = await supabase.from("script_notes").select("content").eq("script_id", scriptId).maybeSingle();
  if (error) throw new Error(error.message);
  return (data?.content as string | undefined) ?? "";
}

export function useScriptNotes(scriptId: string) {
  const client = useQueryClient();
  const key = scriptNotesKey(scriptId);
  const note = useQuery({ queryKey: key, queryFn: () => readNote(scriptId) });
  const save = useMutation({
    mutationFn: async (content: string) => {
      const { error } = await supabase
        .from("script_notes")
        .upsert({ script_id: scriptId, content, updated_at: new Date().toISOString() }, { onConflict: "script_id" });
      if (error) throw new Error(error.message);
    },
    onError: (error) => toast({ title: "Notes not saved", description: error.message, variant: "destructive" }),
    onSuccess: () => client.invalidateQueries({ queryKey: key }),
  });
  return { content: note.data, isLoaded: note.isSuccess, save: (content: string) => save.mutate(content) };
}
