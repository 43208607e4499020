// The Members section: invite by address or username (admins), and the roster with role
// changes, removals and cancellable invitations.
import { useState, type KeyboardEvent } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import { useWorkspaceRoster } from "../data/useWorkspaceRoster";
import { QuestionDialog, type ConfirmQuestion } from "./QuestionDialog";
import { RoleSelect } from "./RoleSelect";
import { MemberRow, PendingRow } from "./RosterRows";
import { Placeholder, SectionHeading, SettingsCard } from "./SettingsCard";

function InviteMemberCard({ onInvite }: { onInvite: (input: { value: string; role: string }) => Promise<void> }) {
  const [value, setValue] = useState("");
  const [role, setRole] = useState("member");
  const send = () => {
    if (!value.trim()) {
      toast({ title: "Enter an email or username", variant: "destructive" });
      return;
    }
    void onInvite({ value, role });
    setValue("");
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") send();
  };
  return (
    <SettingsCard icon="user-plus" title="Invite member">
      <div className="flex items-end" style={{ gap: 8 }}>
        <Input
          label="Email or username"
          placeholder="name@studio.com or username"
          value={value}
          onChange={(event) => setValue(event.target.value)}
          onKeyDown={onKeyDown}
          containerStyle={{ flex: 1 }}
        />
        <div className="flex flex-col" style={{ gap: 4 }}>
          <span style={{ fontSize: 12, color: "var(--text-sec)" }}>Role</span>
          <RoleSelect value={role} onChange={setRole} label="Invite role" />
        </div>
        <Button onClick={send}>Send invite</Button>
      </div>
    </SettingsCard>
  );
}

export function WorkspaceMembersTab() {
  const userId = useAuth().user?.id;
  const { members, roster, isAdmin, isLoading, invite, revokeInvite, changeRole, removeMember } = useWorkspaceRoster();
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  return (
    <div className="flex flex-col" style={{ gap: 16 }}>
      <SectionHeading title="Members" line="Manage who can access this workspace" />
      {isLoading ? (
        <>
          <Placeholder height={128} />
          <Placeholder height={192} />
        </>
      ) : (
        <>
          {isAdmin ? <InviteMemberCard onInvite={invite} /> : null}
          <SettingsCard icon="shield" title={`Members (${members.length})`}>
            <ul className="flex flex-col">
              {roster.map((entry) => {
                if (entry.kind === "pending") {
                  const { email } = entry.invite;
                  return (
                    <PendingRow
                      key={entry.key}
                      invite={entry.invite}
                      canCancel={isAdmin}
                      onCancel={() =>
                        setQuestion({
                          title: "Cancel invitation",
                          text: `Cancel the invitation to ${email}?`,
                          cancelLabel: "Keep invitation",
                          confirmLabel: "Cancel invitation",
                          onConfirm: () => void revokeInvite(email),
                        })
                      }
                    />
                  );
                }
                const { member } = entry;
                const isMe = member.user_id === userId;
                return (
                  <MemberRow
                    key={entry.key}
                    member={member}
                    isMe={isMe}
                    manageable={isAdmin && !isMe && member.role !== "owner"}
                    onChangeRole={(role) => void changeRole({ memberId: member.id, role })}
                    onRemove={() =>
                      setQuestion({
                        title: `Remove ${member.profile.display_name?.trim() || "this member"}?`,
                        text: "Removing them revokes their access to this workspace and its projects. This cannot be undone.",
                        cancelLabel: "Cancel",
                        confirmLabel: "Remove member",
                        onConfirm: () => void removeMember(member.id),
                      })
                    }
                  />
                );
              })}
            </ul>
          </SettingsCard>
        </>
      )}
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}
