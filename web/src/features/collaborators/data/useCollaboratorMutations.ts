// What an owner or admin changes about a project's people: invitations by address or username,
// invite links, roles, page permissions and removal. Each change toasts, refreshes the panel's
// lists and, where it concerns a person, records the activity.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { copyText } from "@/lib/util/clipboard";
import { buildInviteUrl } from "@/lib/host/host";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import type { PagePermissions } from "../model/access";
import { emailInviteErrorText, unsentMailText, usernameInviteErrorText } from "../model/inviteMessages";
import { collaboratorsKey, inviteLinksKey, invitesKey, type Collaborator, type InviteLink } from "./collaboratorTypes";
import { rememberLinkToken } from "./inviteTokens";
import { sendInviteMail } from "./inviteMail";
import { refusalOf, refusalText } from "./writeOutcome";

export interface CollaboratorMutations {
  invite: (email: string, role: string, permissions: PagePermissions) => Promise<void>;
  addByUsername: (username: string, role: string, permissions: PagePermissions) => Promise<void>;
  revokeInvite: (inviteId: string) => Promise<void>;
  mintInviteLink: (role: string, permissions: PagePermissions) => Promise<InviteLink>;
  revokeInviteLink: (linkId: string) => Promise<void>;
  changeRole: (collaboratorId: string, role: string) => Promise<void>;
  updatePermissions: (collaboratorId: string, permissions: PagePermissions) => Promise<void>;
  removeCollaborator: (collaboratorId: string) => Promise<void>;
}

const failed = (title: string) => toast({ title, variant: "destructive" });

export function useCollaboratorMutations(
  projectId: string | undefined,
  collaborators: readonly Collaborator[],
  ownerId: string | null | undefined,
  inviteLinks: readonly InviteLink[],
): CollaboratorMutations {
  const client = useQueryClient();
  const userId = useAuth().user?.id;

  const refresh = useCallback(() => {
    for (const queryKey of [collaboratorsKey(projectId), invitesKey(projectId), inviteLinksKey(projectId)]) {
      void client.invalidateQueries({ queryKey });
    }
  }, [client, projectId]);

  const record = useCallback(
    (collaborator: Collaborator | undefined, action: string, metadata: Record<string, unknown> | null) => {
      if (!projectId || !collaborator) return;
      logProjectActivity({
        projectId,
        surface: "collaborators",
        action,
        targetType: "collaborator",
        targetId: collaborator.user_id,
        targetLabel: collaborator.profile?.display_name || collaborator.profile?.username || null,
        metadata,
      });
    },
    [projectId],
  );

  const invite = useCallback(
    async (email: string, role: string, permissions: PagePermissions) => {
      if (!projectId) return void failed("Missing project context");
      const { data, error } = await supabase.rpc("create_project_invite", {
        p_project_id: projectId,
        p_email: email,
        p_role: role,
        p_page_permissions: permissions,
      });
      const created = (data as { id: string; token: string }[] | null)?.[0];
      if (error || !created) return void failed(emailInviteErrorText(error));
      const mail = await sendInviteMail(created.id, "send-invite");
      if (mail.emailed) {
        toast({ title: "Invite sent" });
      } else {
        const copied = await copyText(buildInviteUrl(created.token));
        toast({ title: unsentMailText(mail.message, copied) });
      }
      refresh();
    },
    [projectId, refresh],
  );

  const addByUsername = useCallback(
    async (username: string, role: string, permissions: PagePermissions) => {
      if (!projectId) return void failed("Missing project context");
      const lookup = await supabase.rpc("lookup_profile_by_username", { p_username: username });
      if (lookup.error) return void failed(refusalText(lookup.error, "Failed to invite user"));
      const person = (lookup.data as { user_id: string | null; display_name: string | null; username: string | null }[] | null)?.[0];
      if (!person?.user_id) return void failed(`No user found with username "${username}"`);
      if (person.user_id === userId) return void failed("You cannot invite yourself");
      if (person.user_id === ownerId) return void failed("That user is the project owner");
      if (collaborators.some((row) => row.user_id === person.user_id)) return void failed("This user is already a collaborator");
      const { data, error } = await supabase.rpc("create_project_invite", {
        p_project_id: projectId,
        p_email: `@${username}`,
        p_role: role,
        p_page_permissions: permissions,
        p_target_user_id: person.user_id,
      });
      const created = (data as { id: string }[] | null)?.[0];
      if (error || !created) return void failed(usernameInviteErrorText(error));
      await sendInviteMail(created.id, "send-invite (username)");
      toast({ title: `Invite sent to ${person.display_name || person.username || username}` });
      refresh();
    },
    [projectId, userId, ownerId, collaborators, refresh],
  );

  const revokeInvite = useCallback(
    async (inviteId: string) => {
      const error = refusalOf(await supabase.from("project_invites").update({ status: "revoked" }).eq("id", inviteId).select("id"));
      if (error) return void failed(refusalText(error, "Failed to revoke"));
      toast({ title: "Invite revoked" });
      refresh();
    },
    [refresh],
  );

  const mintInviteLink = useCallback(
    async (role: string, permissions: PagePermissions) => {
      const { data, error } = await supabase.rpc("create_project_invite_link", {
        p_project_id: projectId,
        p_role: role,
        p_page_permissions: permissions,
      });
      const link = (data as (InviteLink & { token: string })[] | null)?.[0];
      if (error || !link) {
        const message = refusalText(error, "Failed to create invite link");
        failed(message);
        throw new Error(message);
      }
      rememberLinkToken(link.id, link.token);
      refresh();
      return link;
    },
    [projectId, refresh],
  );

  const revokeInviteLink = useCallback(
    async (linkId: string) => {
      const link = inviteLinks.find((row) => row.id === linkId);
      const error = refusalOf(await supabase.from("project_invite_links").update({ is_active: false }).eq("id", linkId).select("id"));
      if (error) return void failed("Failed to revoke link");
      toast({ title: "Invite link revoked" });
      refresh();
      if (projectId && link) {
        logProjectActivity({
          projectId,
          surface: "collaborators",
          action: "invite_link_revoked",
          targetType: "invite_link",
          targetId: linkId,
          targetLabel: `${link.role} link`,
          metadata: { role: link.role, uses_count: link.uses_count },
        });
      }
    },
    [projectId, inviteLinks, refresh],
  );

  const changeRole = useCallback(
    async (collaboratorId: string, role: string) => {
      const row = collaborators.find((collaborator) => collaborator.id === collaboratorId);
      const error = refusalOf(await supabase.from("project_collaborators").update({ role }).eq("id", collaboratorId).select("id"));
      if (error) return void failed(refusalText(error, "Failed to update role"));
      toast({ title: "Role updated" });
      refresh();
      record(row, "role_changed", { change: "role", from: row?.role ?? null, to: role });
    },
    [collaborators, refresh, record],
  );

  const updatePermissions = useCallback(
    async (collaboratorId: string, permissions: PagePermissions) => {
      const row = collaborators.find((collaborator) => collaborator.id === collaboratorId);
      const error = refusalOf(
        await supabase.from("project_collaborators").update({ page_permissions: permissions }).eq("id", collaboratorId).select("id"),
      );
      if (error) return void failed("Failed to update permissions");
      toast({ title: "Permissions updated" });
      refresh();
      record(row, "role_changed", { change: "page_permissions", role: row?.role ?? null });
    },
    [collaborators, refresh, record],
  );

  const removeCollaborator = useCallback(
    async (collaboratorId: string) => {
      const row = collaborators.find((collaborator) => collaborator.id === collaboratorId);
      const error = refusalOf(await supabase.from("project_collaborators").delete().eq("id", collaboratorId).select("id"));
      if (error) return void failed("Failed to remove");
      toast({ title: "Collaborator removed" });
      refresh();
      void client.invalidateQueries({ queryKey: ["projects"] });
      void client.invalidateQueries({ queryKey: ["my_joined_projects"] });
      record(row, "collaborator_removed", row ? { role: row.role } : null);
    },
    [client, collaborators, refresh, record],
  );

  return useMemo(
    () => ({ invite, addByUsername, revokeInvite, mintInviteLink, revokeInviteLink, changeRole, updatePermissions, removeCollaborator }),
    [invite, addByUsername, revokeInvite, mintInviteLink, revokeInviteLink, changeRole, updatePermissions, removeCollaborator],
  );
}
