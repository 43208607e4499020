// The project top bar's team: the first people of the project with who is online, as one button
// that opens the share popover on its collaborators tab.
import { useEffect, type CSSProperties, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { StorageImage } from "@/components/primitives/StorageImage/StorageImage";
import { useOwnerProfile } from "@/features/collaborators/data/useOwnerProfile";
import { useProjectCollaborators } from "@/features/collaborators/data/useProjectCollaborators";
import { panelEntries, type MemberEntry, type Presence } from "@/features/collaborators/model/panelEntries";
import type { Project } from "@/features/projects/model/project";
import { useAuth } from "@/lib/auth/AuthProvider";
import { avatarRenderWidth } from "@/lib/storage/imageTransform";
import { initialsOf } from "@/lib/util/initials";
import { useShareActions } from "../share/shareActions";
import { useProjectPresenceState } from "../presence/project/useProjectPresenceState";
import { identityColor } from "../model/userIdentity";

const SHOWN = 4;
const CIRCLE = 28;
const OVERLAP = 8;
const DOT = 14;
const noop = () => {};

// Online and offline dots sit in a ring of the bar's colour; the unknown one is hollow.
function dotStyle(presence: Presence, ring: string): CSSProperties {
  if (presence === "unknown") return { background: ring, border: "2px solid var(--presence-offline)" };
  const fill = presence === "online" ? "var(--presence-online)" : "var(--presence-offline)";
  return { background: fill, border: `2px solid ${ring}` };
}

const UNAVAILABLE = {
  title: "Who is online is unavailable",
  status: "Who is online is unavailable. The presence channel could not be joined.",
};
const CHECKING = { title: "Checking who is online", status: "Checking who is online." };

export interface TeamAvatarStackProps {
  project: Pick<Project, "id" | "user_id" | "title"> | null | undefined;
  projectId: string;
  /** The bar behind the stack, which rings every circle. */
  topBarBg?: string;
  /** Opens the share popover on its collaborators tab. */
  onOpen?: () => void;
}

function circleStyle(index: number, ring: string, isMe: boolean): CSSProperties {
  return {
    position: "relative",
    width: CIRCLE,
    height: CIRCLE,
    marginLeft: index === 0 ? 0 : -OVERLAP,
    zIndex: isMe ? SHOWN + 1 : SHOWN - index,
    borderRadius: 999,
    boxShadow: `0 0 0 2px ${ring}`,
    display: "inline-flex",
    alignItems: "center",
    justifyContent: "center",
    flexShrink: 0,
    fontSize: 11,
    fontWeight: 500,
  };
}

function PresenceDot({ presence, ring }: { presence: Presence; ring: string }) {
  return (
    <span
      aria-hidden
      data-presence={presence}
      style={{
        position: "absolute",
        right: -3,
        bottom: -3,
        width: DOT,
        height: DOT,
        borderRadius: 999,
        boxSizing: "border-box",
        ...dotStyle(presence, ring),
      }}
    />
  );
}

function EntryCircle({ entry, index, ring }: { entry: MemberEntry; index: number; ring: string }) {
  return (
    <span
      data-member-id={entry.userId}
      style={{ ...circleStyle(index, ring, entry.isMe), background: identityColor(entry.userId), color: "var(--text-on-solid-dark)" }}
    >
      {entry.avatarUrl ? (
        <StorageImage
          src={entry.avatarUrl}
          render={{ width: avatarRenderWidth(CIRCLE) }}
          alt=""
          style={{ width: "100%", height: "100%", borderRadius: 999, objectFit: "cover" }}
        />
      ) : (
        <span aria-hidden>{initialsOf(entry.name)}</span>
      )}
      <PresenceDot presence={entry.presence} ring={ring} />
    </span>
  );
}

function SpareCircle({ index, ring, children }: { index: number; ring: string; children: ReactNode }) {
  return (
    <span aria-hidden style={{ ...circleStyle(index, ring, false), background: "var(--bg-elevated)", color: "var(--text-sec)" }}>
      {children}
    </span>
  );
}

export function TeamAvatarStack({ project, projectId, topBarBg = "hsl(var(--background))", onOpen = noop }: TeamAvatarStackProps) {
  const myId = useAuth().user?.id;
  const data = useProjectCollaborators(projectId);
  const ownerId = data.ownerId ?? project?.user_id ?? null;
  const ownerProfile = useOwnerProfile(ownerId);
  const presence = useProjectPresenceState(projectId);
  const entries = panelEntries(ownerId, ownerProfile ?? null, data.collaborators, myId, presence);
  const { registerOpenCollaborators } = useShareActions();

  useEffect(() => {
    registerOpenCollaborators(onOpen);
    return () => registerOpenCollaborators(noop);
  }, [registerOpenCollaborators, onOpen]);

  const shown = entries.slice(0, SHOWN);
  const hidden = entries.length - shown.length;
  const waiting = presence.connection === "connected" ? null : presence.connection === "error" ? UNAVAILABLE : CHECKING;
  return (
    <span className="inline-flex items-center">
      <button
        type="button"
        aria-label="Manage team"
        title={waiting?.title}
        onClick={onOpen}
        className="inline-flex items-center"
        style={{ padding: "0 2px", background: "transparent" }}
      >
        {shown.map((entry, index) => (
          <EntryCircle key={entry.id} entry={entry} index={index} ring={topBarBg} />
        ))}
        {hidden > 0 ? (
          <SpareCircle index={shown.length} ring={topBarBg}>
            {`+${hidden}`}
          </SpareCircle>
        ) : null}
        {data.isProjectAdmin ? (
          <SpareCircle index={shown.length + (hidden > 0 ? 1 : 0)} ring={topBarBg}>
            <Icon name="plus" size="sm" />
          </SpareCircle>
        ) : null}
      </button>
      {waiting ? (
        <span role="status" className="sr-only">
          {waiting.status}
        </span>
      ) : null}
    </span>
  );
}
