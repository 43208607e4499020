// Everything about one project's people the page needs: collaborators, pending invitations,
// active invite links, the owner, the signed-in user's own standing, and the changes.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { useChangeChannel } from "@/features/workspaces/data/useChangeChannel";
import type { PagePermissions } from "../model/access";
import { fetchActiveInviteLinks, fetchCollaborators, fetchPendingInvites, fetchProjectOwner } from "./collaboratorQueries";
import {
  collaboratorsKey,
  inviteLinksKey,
  invitesKey,
  projectOwnerKey,
  type Collaborator,
  type InviteLink,
  type ProjectInvite,
} from "./collaboratorTypes";
import { useCollaboratorMutations, type CollaboratorMutations } from "./useCollaboratorMutations";
import { useProjectIdentityChannel } from "./useProjectIdentityChannel";

export interface ProjectCollaborators extends CollaboratorMutations {
  collaborators: Collaborator[];
  invites: ProjectInvite[];
  inviteLinks: InviteLink[];
  isLoading: boolean;
  isProjectOwnerLoading: boolean;
  isOwner: boolean;
  ownerId: string | null;
  myRole: string | null;
  isProjectAdmin: boolean;
  myPagePermissions: PagePermissions | null;
}

const EMPTY: never[] = [];

export function useProjectCollaborators(projectId: string | undefined): ProjectCollaborators {
  const userId = useAuth().user?.id;
  const enabled = Boolean(projectId && userId);
  const collaborators = useQuery({
    queryKey: collaboratorsKey(projectId),
    enabled,
    staleTime: 60_000,
    queryFn: () => fetchCollaborators(projectId as string),
  });
  const invites = useQuery({
    queryKey: invitesKey(projectId),
    enabled,
    staleTime: 60_000,
    queryFn: () => fetchPendingInvites(projectId as string),
  });
  const inviteLinks = useQuery({
    queryKey: inviteLinksKey(projectId),
    enabled,
    queryFn: () => fetchActiveInviteLinks(projectId as string),
  });
  const owner = useQuery({ queryKey: projectOwnerKey(projectId), enabled, queryFn: () => fetchProjectOwner(projectId as string) });

  useChangeChannel(`collab-changes-${projectId}`, enabled ? `project_id=eq.${projectId}` : null, [
    { table: "project_collaborators", queryKeys: [collaboratorsKey(projectId)] },
    { table: "project_invites", queryKeys: [invitesKey(projectId)] },
  ]);
  useProjectIdentityChannel(enabled ? projectId : undefined);

  const collaboratorRows = collaborators.data ?? EMPTY;
  const linkRows = inviteLinks.data ?? EMPTY;
  const ownerId = owner.data ?? null;
  const mutations = useCollaboratorMutations(projectId, collaboratorRows, ownerId, linkRows);

  return useMemo(() => {
    const isOwner = Boolean(userId && ownerId === userId);
    const mine = collaboratorRows.find((row) => row.user_id === userId);
    const myRole = isOwner ? "owner" : (mine?.role ?? null);
    return {
      ...mutations,
      collaborators: collaboratorRows,
      invites: invites.data ?? EMPTY,
      inviteLinks: linkRows,
      isLoading: collaborators.isLoading || invites.isLoading,
      isProjectOwnerLoading: owner.isPending,
      isOwner,
      ownerId,
      myRole,
      isProjectAdmin: myRole === "owner" || myRole === "admin",
      myPagePermissions: isOwner ? null : (mine?.page_permissions ?? null),
    };
  }, [mutations, collaboratorRows, invites.data, linkRows, collaborators.isLoading, invites.isLoading, owner.isPending, ownerId, userId]);
}
