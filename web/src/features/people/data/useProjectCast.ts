// A project's cast members, removing one, and adding one by character name: a member whose normalised name is
// already there is returned instead of a second one.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";

export { castMemberLabel } from "../model/castLabel";

export interface CastMember {
  id: string;
  character_name: string;
  actor_name: string | null;
  photo_url: string | null;
  email: string | null;
  is_archived: boolean;
}

const COLUMNS = "id, character_name, actor_name, photo_url, email, is_archived";
export const projectCastKey = (projectId: string) => ["project-cast", projectId] as const;

async function readCast(projectId: string): Promise<CastMember[]> {
  const { data, error } = await supabase.from("project_cast").select(COLUMNS).eq("project_id", projectId).order("character_name");
  if (error) throw new Error(error.message);
  return (data ?? []) as CastMember[];
}

// The backend's normalisation of a character name: case and runs of blanks folded.
const normalisedName = (name: string) => name.trim().replace(/\s+/g, " ").toLowerCase();

async function insertCast(projectId: string, characterName: string): Promise<CastMember> {
  const name = characterName.trim();
  const upserted = await supabase
    .from("project_cast")
    .upsert({ project_id: projectId, character_name: name }, { onConflict: "project_id,character_name_norm", ignoreDuplicates: true })
    .select(COLUMNS);
  if (upserted.error) throw new Error(upserted.error.message);
  const [created] = (upserted.data ?? []) as CastMember[];
  if (created) return created;
  const existing = (await readCast(projectId)).find((member) => normalisedName(member.character_name) === normalisedName(name));
  if (!existing) throw new Error("Failed to add cast member");
  return existing;
}

export function useProjectCast(projectId: string, enabled = true) {
  const client = useQueryClient();
  const key = projectCastKey(projectId);
  const cast = useQuery({ queryKey: key, enabled: enabled && projectId !== "", queryFn: () => readCast(projectId) });
  const add = useMutation({
    mutationFn: ({ character_name }: { character_name: string }) => insertCast(projectId, character_name),
    onSuccess: () => toast({ title: "Cast member added" }),
    onSettled: () => client.invalidateQueries({ queryKey: key }),
  });
  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("project_cast").delete().eq("id", id);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => toast({ title: "Cast member removed" }),
    onError: (error) => toast({ title: error.message, variant: "destructive" }),
    onSettled: () => client.invalidateQueries({ queryKey: key }),
  });
  return {
    cast: cast.data ?? [],
    isLoading: cast.isLoading,
    /** Rejects with the backend's message; the caller reports it. */
    addCast: (input: { character_name: string }) => add.mutateAsync(input),
    deleteCast: (id: string) => remove.mutate(id),
  };
}
