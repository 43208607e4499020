// The projects other people shared with the user, with their owners, and leaving one of them.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { logProjectActivity, profileDisplayName } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { assertChanged, refusalText } from "@/features/collaborators/data/writeOutcome";
import { ownerName } from "../model/collaboratorLabels";

export interface JoinedProject {
  /** The membership row. */
  id: string;
  project_id: string;
  project_title: string;
  role: string;
  owner_name: string | null;
}

export const joinedProjectsKey = (userId: string | undefined) => ["my_joined_projects", userId] as const;

const failOn = (error: { message: string } | null) => {
  if (error) throw new Error(error.message);
};

async function fetchJoined(userId: string): Promise<JoinedProject[]> {
  const memberships = await supabase.from("project_collaborators").select("id, project_id, role").eq("user_id", userId);
  failOn(memberships.error);
  const rows = (memberships.data ?? []) as { id: string; project_id: string; role: string }[];
  if (rows.length === 0) return [];
  const projects = await supabase
    .from("projects")
    .select("id, title, user_id")
    .in(
      "id",
      rows.map((row) => row.project_id),
    );
  failOn(projects.error);
  const byId = new Map(((projects.data ?? []) as { id: string; title: string; user_id: string }[]).map((project) => [project.id, project]));
  const ownerIds = [...new Set([...byId.values()].map((project) => project.user_id))];
  const owners =
    ownerIds.length === 0
      ? { data: [], error: null }
      : await supabase.from("profiles").select("id, display_name, username").in("id", ownerIds);
  failOn(owners.error);
  const profiles = new Map(
    ((owners.data ?? []) as { id: string; display_name: string | null; username: string | null }[]).map((p) => [p.id, p]),
  );
  return rows.map((row) => {
    const project = byId.get(row.project_id);
    return {
      id: row.id,
      project_id: row.project_id,
      project_title: project?.title ?? "Unknown",
      role: row.role,
      owner_name: ownerName(project ? profiles.get(project.user_id) : undefined),
    };
  });
}

export function useJoinedProjects() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const query = useQuery({ queryKey: joinedProjectsKey(userId), enabled: Boolean(userId), queryFn: () => fetchJoined(userId as string) });
  const joinedProjects = query.data;

  const leaveProject = useCallback(
    async (membershipId: string) => {
      const membership = joinedProjects?.find((row) => row.id === membershipId);
      if (!membership || !userId) return;
      logProjectActivity({
        projectId: membership.project_id,
        surface: "collaborators",
        action: "collaborator_left",
        targetType: "collaborator",
        targetId: userId,
        targetLabel: await profileDisplayName(userId),
      });
      try {
        assertChanged(
          await supabase.from("project_collaborators").delete().eq("id", membershipId).select("id"),
          "Could not leave the project",
        );
      } catch (error) {
        toast({ title: refusalText(error, "Could not leave the project"), variant: "destructive" });
        return;
      }
      void client.invalidateQueries({ queryKey: ["my_joined_projects"] });
      toast({ title: "Left project" });
    },
    [joinedProjects, userId, client],
  );

  return { joinedProjects: joinedProjects ?? [], isLoading: query.isLoading, leaveProject };
}
