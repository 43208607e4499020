// Everyone the user shares their projects with: role changes and revoking access, each reported
// once the backend has answered.
import { useNavigate } from "react-router-dom";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import type { OwnedCollaborator } from "@/features/collaborators/data/useOwnedProjectCollaborators";
import { SettingsCard } from "@/features/workspaces/components/SettingsCard";
import { nameOrFallback } from "@/features/account/identity/model/names";
import { ASSIGNABLE_ROLES, pageAccessSummary, settingsRoleLabel } from "../model/collaboratorLabels";
import { CELL, HEAD_CELL, HOVER_ACTION, NO_CAPTURE, scrollBelow } from "./tableLook";

type Props = {
  collaborators: readonly OwnedCollaborator[];
  onChangeRole: (collaborator: OwnedCollaborator, role: string) => void;
  onRevoke: (collaborator: OwnedCollaborator) => void;
};

const LOOK = scrollBelow(620);

function MemberCell({ collaborator }: { collaborator: OwnedCollaborator }) {
  const name = collaborator.display_name?.trim() || null;
  const primary = collaborator.username ? `@${collaborator.username}` : (name ?? "Unnamed");
  return (
    <div className="flex items-center" style={{ gap: 8 }}>
      <Avatar id={collaborator.user_id} name={nameOrFallback(collaborator.display_name, "Unknown")} size={28} />
      <div className={`flex min-w-0 flex-col ${NO_CAPTURE}`}>
        <span className="truncate" style={{ color: "var(--text-pri)" }}>
          {primary}
        </span>
        {collaborator.username && name ? (
          <span className="truncate" style={{ fontSize: 12, color: "var(--text-sec)" }}>
            {name}
          </span>
        ) : null}
      </div>
    </div>
  );
}

export function ProjectCollaboratorsCard({ collaborators, onChangeRole, onRevoke }: Props) {
  const navigate = useNavigate();
  return (
    <SettingsCard icon="users" title={`Project collaborators (${collaborators.length})`}>
      <div style={LOOK.outer}>
        <table style={LOOK.table}>
          <thead>
            <tr>
              <th style={HEAD_CELL}>Member</th>
              <th style={HEAD_CELL}>Project</th>
              <th style={HEAD_CELL}>Role</th>
              <th style={HEAD_CELL}>Access</th>
              <th style={HEAD_CELL} aria-label="Actions" />
            </tr>
          </thead>
          <tbody>
            {collaborators.map((collaborator) => {
              const who = collaborator.display_name?.trim() || collaborator.username || "this collaborator";
              return (
                <tr key={collaborator.collab_id} className="group">
                  <td style={CELL}>
                    <MemberCell collaborator={collaborator} />
                  </td>
                  <td style={CELL}>
                    <button
                      type="button"
                      className="hover:underline"
                      style={{ color: "var(--text-pri)" }}
                      onClick={() => navigate(`/project/${collaborator.project_id}`)}
                    >
                      {collaborator.project_title}
                    </button>
                  </td>
                  <td style={CELL}>
                    <Select value={collaborator.role} onValueChange={(role) => onChangeRole(collaborator, role)}>
                      <SelectTrigger aria-label={`Role of ${who}`} style={{ width: 112 }}>
                        <SelectValue />
                      </SelectTrigger>
                      <SelectContent>
                        {ASSIGNABLE_ROLES.map((role) => (
                          <SelectItem key={role} value={role}>
                            {settingsRoleLabel(role)}
                          </SelectItem>
                        ))}
                      </SelectContent>
                    </Select>
                  </td>
                  <td style={{ ...CELL, color: "var(--text-sec)" }}>{pageAccessSummary(collaborator.page_permissions)}</td>
                  <td style={{ ...CELL, textAlign: "right" }}>
                    <Button
                      variant="ghost"
                      size="sm"
                      className={HOVER_ACTION}
                      aria-label={`Revoke ${who}'s access`}
                      onClick={() => onRevoke(collaborator)}
                      leadingIcon={<Icon name="user-minus" size="sm" />}
                    />
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </SettingsCard>
  );
}
