// The Collaborators tab of a project's share popover: everyone with access and their roles,
// and for owners and admins the pending invitations, invite links and the invite form.
import { useAuth } from "@/lib/auth/AuthProvider";
import { useOwnerProfile } from "../data/useOwnerProfile";
import { useProjectCollaborators } from "../data/useProjectCollaborators";
import { canManageEntry, panelEntries, type PresenceState } from "../model/panelEntries";
import { CollaboratorRow } from "./CollaboratorRow";
import { InviteForm } from "./InviteForm";
import { CountPill, PanelSectionHeader } from "./PanelParts";
import { PendingInvitations } from "./PendingInvitations";

export interface CollaboratorsPanelProps {
  projectId: string;
  /** Who is online, from the project's presence channel; without it every dot reads unknown. */
  presence?: PresenceState | null;
}

export function CollaboratorsPanel({ projectId, presence = null }: CollaboratorsPanelProps) {
  const userId = useAuth().user?.id;
  const data = useProjectCollaborators(projectId);
  const owner = useOwnerProfile(data.ownerId);
  const entries = panelEntries(data.ownerId, owner ?? null, data.collaborators, userId, presence);
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <PanelSectionHeader trailing={<CountPill count={entries.length} />}>PEOPLE &amp; ROLES</PanelSectionHeader>
      {presence && presence.connection !== "connected" ? (
        <p role="status" style={{ fontSize: 12, color: "var(--text-ter)" }}>
          {presence.connection === "error"
            ? "Who is online is unavailable right now. Roles and access below are unaffected."
            : "Checking who is online."}
        </p>
      ) : null}
      <ul className="flex flex-col" style={{ gap: 14, maxHeight: 420, overflowY: "auto" }}>
        {entries.map((entry) => (
          <CollaboratorRow
            key={entry.id}
            entry={entry}
            manageable={canManageEntry(entry, data.isProjectAdmin)}
            onChangeRole={(role) => entry.collabId && void data.changeRole(entry.collabId, role)}
            onChangePermissions={async (permissions, promoteToEditor) => {
              if (!entry.collabId) return;
              if (promoteToEditor) await data.changeRole(entry.collabId, "editor");
              await data.updatePermissions(entry.collabId, permissions);
            }}
            onRemove={() => entry.collabId && void data.removeCollaborator(entry.collabId)}
          />
        ))}
      </ul>
      {data.isProjectAdmin ? (
        <>
          <PendingInvitations
            invites={data.invites}
            inviteLinks={data.inviteLinks}
            onRevokeInvite={(id) => void data.revokeInvite(id)}
            onRevokeLink={(id) => void data.revokeInviteLink(id)}
          />
          <InviteForm invite={data.invite} addByUsername={data.addByUsername} mintInviteLink={data.mintInviteLink} />
        </>
      ) : null}
    </div>
  );
}
