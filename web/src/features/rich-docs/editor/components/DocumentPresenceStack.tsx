// Who is in the document, shown once someone besides you is.
import { AvatarGroup } from "@/features/collaboration/components/AvatarGroup";
import type { AvatarMember } from "@/features/collaboration/model/avatarMember";
import type { Participant } from "@/features/collaboration/presence/model/presenceSession";

export function DocumentPresenceStack({ participants }: { participants: readonly Participant[] }) {
  if (participants.length < 2) return null;
  const members: AvatarMember[] = participants.map((p) => ({
    id: p.id,
    name: p.name,
    ...(p.username ? { username: p.username } : {}),
    color: p.color,
    ...(p.avatarUrl ? { avatarUrl: p.avatarUrl } : {}),
    role: p.kind === "guest" ? "guest" : "editor",
    isOnline: true,
    isMe: p.isLocal,
  }));
  return (
    <AvatarGroup
      members={members}
      size={24}
      max={4}
      showAddTrigger={false}
      showPopover
      panelTitle="In this document"
      label={`${participants.length} people in this document`}
    />
  );
}
