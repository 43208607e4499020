// The invitations the user sent for their live projects that are still open, and revoking them.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { assertChanged } from "@/features/collaborators/data/writeOutcome";

export interface OwnedInvite {
  invite_id: string;
  project_id: string;
  project_title: string;
  email: string;
  role: string;
  expires_at: string;
}

export const ownedInvitesKey = (userId: string | undefined) => ["owned-project-invites", userId] as const;

async function fetchOwnedInvites(userId: string, now: Date): Promise<OwnedInvite[]> {
  const projects = await supabase.from("projects").select("id, title").eq("user_id", userId).eq("is_archived", false);
  if (projects.error) throw new Error(projects.error.message);
  const titles = new Map(((projects.data ?? []) as { id: string; title: string }[]).map((row) => [row.id, row.title]));
  if (titles.size === 0) return [];
  const invites = await supabase
    .from("project_invites")
    .select("id, project_id, email, role, expires_at")
    .in("project_id", [...titles.keys()])
    .eq("status", "pending")
    .gt("expires_at", now.toISOString());
  if (invites.error) throw new Error(invites.error.message);
  return ((invites.data ?? []) as { id: string; project_id: string; email: string; role: string; expires_at: string }[]).map((row) => ({
    invite_id: row.id,
    project_id: row.project_id,
    project_title: titles.get(row.project_id) ?? "Unknown",
    email: row.email,
    role: row.role,
    expires_at: row.expires_at,
  }));
}

export function useOwnedProjectInvites() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const query = useQuery({
    queryKey: ownedInvitesKey(userId),
    enabled: Boolean(userId),
    queryFn: () => fetchOwnedInvites(userId as string, new Date()),
  });

  // Resolves once the invitation is revoked and throws the refusal otherwise; the list is read
  // again either way, so a refused invitation stays listed.
  const revokeInvite = useCallback(
    async (inviteId: string) => {
      try {
        assertChanged(
          await supabase.from("project_invites").update({ status: "revoked" }).eq("id", inviteId).select("id"),
          "Could not revoke the invite",
        );
      } finally {
        void client.invalidateQueries({ queryKey: ["owned-project-invites"] });
      }
    },
    [client],
  );

  return { invites: query.data ?? [], isLoading: query.isLoading, revokeInvite };
}
