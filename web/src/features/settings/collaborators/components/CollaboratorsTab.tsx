// The Collaborators tab: who the user shares projects with, the invitations still open and the
// projects others shared with the user. Every change is reported once the backend has answered,
// with its refusal when it was refused.
import { InfoPopover } from "@/components/primitives/Popover";
import { Placeholder, SectionHeading } from "@/features/workspaces/components/SettingsCard";
import { useOwnedProjectCollaborators, type OwnedCollaborator } from "@/features/collaborators/data/useOwnedProjectCollaborators";
import { refusalText } from "@/features/collaborators/data/writeOutcome";
import { toast } from "@/lib/toast/toastStore";
import { JoinedProjectsCard } from "./JoinedProjectsCard";
import { PendingInvitesCard } from "./PendingInvitesCard";
import { ProjectCollaboratorsCard } from "./ProjectCollaboratorsCard";
import { useJoinedProjects } from "../data/useJoinedProjects";
import { useOwnedProjectInvites, type OwnedInvite } from "../data/useOwnedProjectInvites";
import { settingsRoleLabel } from "../model/collaboratorLabels";

const TITLE = "Collaborators";
const LINE = "Workspace members are managed in workspace settings.";

// Runs a change and reports its real outcome.
async function report(change: Promise<void>, success: string, fallback: string): Promise<void> {
  try {
    await change;
    toast({ title: success });
  } catch (error) {
    toast({ title: refusalText(error, fallback), variant: "destructive" });
  }
}

export function CollaboratorsTab() {
  const owned = useOwnedProjectCollaborators();
  const invites = useOwnedProjectInvites();
  const joined = useJoinedProjects();

  if (owned.isLoading || invites.isLoading || joined.isLoading) {
    return (
      <div className="flex flex-col" style={{ gap: 16 }}>
        <SectionHeading title={TITLE} line={LINE} />
        <Placeholder height={128} />
        <Placeholder height={128} />
      </div>
    );
  }

  const changeRole = (collaborator: OwnedCollaborator, role: string) =>
    void report(
      owned.changeCollabRole({ collabId: collaborator.collab_id, role }),
      `Role changed to ${settingsRoleLabel(role)}`,
      "Could not change the role",
    );
  const revoke = (collaborator: OwnedCollaborator) =>
    void report(owned.revokeAccess(collaborator.collab_id), "Access revoked", "Could not revoke access");
  const revokeInvite = (invite: OwnedInvite) =>
    void report(invites.revokeInvite(invite.invite_id), "Invite revoked", "Could not revoke the invite");
  const empty = owned.collaborators.length === 0 && invites.invites.length === 0 && joined.joinedProjects.length === 0;

  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading
        title={TITLE}
        line={LINE}
        extra={<InfoPopover label={TITLE}>Everyone you have shared a project with, plus projects others have shared with you.</InfoPopover>}
      />
      {empty ? (
        <p
          style={{
            padding: 16,
            borderRadius: "var(--radius-lg)",
            border: "1px solid var(--border-sub)",
            fontSize: 13,
            color: "var(--text-sec)",
          }}
        >
          No project collaborators yet. Invite people from a project's share menu.
        </p>
      ) : (
        <>
          <ProjectCollaboratorsCard collaborators={owned.collaborators} onChangeRole={changeRole} onRevoke={revoke} />
          <PendingInvitesCard invites={invites.invites} onRevoke={revokeInvite} />
          <JoinedProjectsCard projects={joined.joinedProjects} onLeave={(project) => void joined.leaveProject(project.id)} />
        </>
      )}
    </div>
  );
}
