// The saved contacts already tied to a project's cast, crew or either, as a set of contact ids.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

export type PeopleKind = "cast" | "crew";

export const projectLinkedContactsKey = (projectId: string, kind: PeopleKind | undefined) =>
  ["project-linked-contacts", projectId, kind ?? "all"] as const;

async function linkedIds(table: "project_cast" | "project_crew", projectId: string): Promise<string[]> {
  const { data, error } = await supabase.from(table).select("contact_id").eq("project_id", projectId).not("contact_id", "is", null);
  if (error) throw error;
  return ((data ?? []) as { contact_id: string }[]).map((row) => row.contact_id);
}

export function useProjectLinkedContacts(projectId: string, kind: PeopleKind | undefined) {
  return useQuery({
    queryKey: projectLinkedContactsKey(projectId, kind),
    enabled: Boolean(projectId),
    queryFn: async () => {
      const tables: ("project_cast" | "project_crew")[] =
        kind === "cast" ? ["project_cast"] : kind === "crew" ? ["project_crew"] : ["project_cast", "project_crew"];
      const lists = await Promise.all(tables.map((table) => linkedIds(table, projectId)));
      return new Set(lists.flat());
    },
  });
}
