// Changes to the user's own collaborations and invitations refresh the lists that show them.
// Each listener is filtered to rows about this user, so nobody is told of others' invitations.
import { useChangeChannel } from "@/features/workspaces/data/useChangeChannel";

export function useMyCollaborationsChannel(userId: string | undefined): void {
  const inviteKeys = [["my-pending-invites", userId], ["project-invites"], ["notifications"]];
  useChangeChannel("my-collabs", userId ? `user_id=eq.${userId}` : null, [
    {
      table: "project_collaborators",
      queryKeys: [["projects", userId], ["my_joined_projects", userId], ["my_owned_collabs", userId], ["notifications"]],
    },
  ]);
  useChangeChannel("my-invites", userId ? `target_user_id=eq.${userId}` : null, [{ table: "project_invites", queryKeys: inviteKeys }]);
  useChangeChannel("my-sent-invites", userId ? `invited_by=eq.${userId}` : null, [{ table: "project_invites", queryKeys: inviteKeys }]);
}
