// The collaborators on every live project the user owns, for the dashboard and settings.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { PagePermissions } from "../model/access";
import { assertChanged } from "./writeOutcome";

export interface OwnedCollaborator {
  collab_id: string;
  project_id: string;
  project_title: string;
  user_id: string;
  display_name: string | null;
  username: string | null;
  role: string;
  page_permissions: PagePermissions | null;
}

interface CollaboratorRow {
  id: string;
  project_id: string;
  user_id: string;
  role: string;
  page_permissions: PagePermissions | null;
  profile: { display_name: string | null; username: string | null } | null;
}

async function fetchOwned(userId: string): Promise<OwnedCollaborator[]> {
  const projects = await supabase.from("projects").select("id, title").eq("user_id", userId).eq("is_archived", false);
  if (projects.error) throw new Error(projects.error.message);
  const titles = new Map(((projects.data ?? []) as { id: string; title: string }[]).map((row) => [row.id, row.title]));
  if (titles.size === 0) return [];
  const rows = await supabase
    .from("project_collaborators")
    .select(
      "id, project_id, user_id, role, page_permissions, profile:profiles!project_collaborators_user_id_profiles_fkey(display_name, username)",
    )
    .in("project_id", [...titles.keys()]);
  if (rows.error) throw new Error(rows.error.message);
  return ((rows.data ?? []) as unknown as CollaboratorRow[]).map((row) => ({
    collab_id: row.id,
    project_id: row.project_id,
    project_title: titles.get(row.project_id) ?? "Unknown",
    user_id: row.user_id,
    display_name: row.profile?.display_name ?? null,
    username: row.profile?.username ?? null,
    role: row.role,
    page_permissions: row.page_permissions,
  }));
}

export function useOwnedProjectCollaborators() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const key = ["owned-project-collaborators", userId] as const;
  const query = useQuery({ queryKey: key, enabled: Boolean(userId), queryFn: () => fetchOwned(userId as string) });

  // Both resolve only once the backend has made the change and throw its refusal otherwise, so
  // the caller reports what really happened; the list is refreshed either way.
  const refresh = useCallback(() => {
    void client.invalidateQueries({ queryKey: ["owned-project-collaborators"] });
    void client.invalidateQueries({ queryKey: ["my_owned_collabs"] });
  }, [client]);
  const revokeAccess = useCallback(
    async (collabId: string) => {
      try {
        assertChanged(await supabase.from("project_collaborators").delete().eq("id", collabId).select("id"), "Could not revoke access");
      } finally {
        refresh();
      }
    },
    [refresh],
  );
  const changeCollabRole = useCallback(
    async ({ collabId, role }: { collabId: string; role: string }) => {
      try {
        assertChanged(
          await supabase.from("project_collaborators").update({ role }).eq("id", collabId).select("id"),
          "Could not change the role",
        );
      } finally {
        refresh();
      }
    },
    [refresh],
  );
  return { collaborators: query.data ?? [], isLoading: query.isLoading, revokeAccess, changeCollabRole };
}
