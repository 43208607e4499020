// The owners named in a project with their pickup address, offered again in its gear tables.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { recallReason } from "./recallReason";

export interface ProjectGearOwner {
  id: string;
  project_id: string;
  name: string;
  address: string | null;
}

const NO_OWNERS: ProjectGearOwner[] = [];

export const projectGearOwnersKey = (projectId: string) => ["project-gear-owners", projectId] as const;

export function useProjectGearOwners(projectId: string | undefined) {
  const client = useQueryClient();
  const key = projectGearOwnersKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(projectId),
    queryFn: async (): Promise<ProjectGearOwner[]> => {
      const { data, error } = await supabase
        .from("project_gear_owners")
        .select("*")
        .eq("project_id", projectId ?? "")
        .order("name");
      if (error) throw error;
      return (data ?? []) as ProjectGearOwner[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const upsert = useMutation({
    mutationFn: async ({ project_id, name, address }: { project_id: string; name: string; address: string | null }) => {
      const { data, error } = await supabase.from("project_gear_owners").select("id, name").eq("project_id", project_id);
      if (error) throw error;
      const existing = ((data ?? []) as { id: string; name: string }[]).find((row) => row.name.toLowerCase() === name.toLowerCase());
      const written = existing
        ? await supabase
            .from("project_gear_owners")
            .update({ address: address ?? null })
            .eq("id", existing.id)
        : await supabase.from("project_gear_owners").insert({ project_id, name, address: address ?? null });
      if (written.error) throw written.error;
    },
    onSuccess: refresh,
    onError: (error, input) => toast.error(`"${input.name}" was not saved for reuse. ${recallReason(error)}`),
  });
  const remove = useMutation({
    mutationFn: async (id: string) => {
      const { error } = await supabase.from("project_gear_owners").delete().eq("id", id);
      if (error) throw error;
    },
    onSuccess: refresh,
    onError: (error) => toast.error(`Could not remove that saved owner. ${recallReason(error)}`),
  });
  return { owners: query.data ?? NO_OWNERS, isLoading: query.isLoading, upsertOwner: upsert.mutate, deleteOwner: remove.mutate };
}
