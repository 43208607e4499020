// One round avatar of a stack: the picture at a small rendition, else the initials, with an
// optional presence dot.
import type { CSSProperties } from "react";

import { avatarColour } from "@/components/primitives/Avatar/avatarColour";
import { StorageImage } from "@/components/primitives/StorageImage/StorageImage";
import { avatarRenderWidth } from "@/lib/storage/imageTransform";
import { initialsOf } from "@/lib/util/initials";
import type { AvatarMember } from "../model/avatarMember";

export function MemberAvatar({ member, size, style }: { member: AvatarMember; size: number; style?: CSSProperties }) {
  const guest = member.role === "guest";
  const dot = size <= 24 ? 8 : 10;
  return (
    <span
      data-member-id={member.id}
      className="relative inline-flex shrink-0 items-center justify-center rounded-full font-medium"
      style={{
        width: size,
        height: size,
        background: member.color ?? avatarColour(member.id),
        color: "var(--text-on-solid-dark)",
        fontSize: Math.max(9, Math.round(size * 0.36)),
        border: guest ? "2px dashed var(--color-amber-9)" : "2px solid var(--bg-surface)",
        boxSizing: "border-box",
        ...style,
      }}
    >
      {member.avatarUrl ? (
        <StorageImage
          src={member.avatarUrl}
          render={{ width: avatarRenderWidth(size) }}
          alt=""
          className="h-full w-full rounded-full object-cover"
        />
      ) : (
        <span aria-hidden>{initialsOf(member.name)}</span>
      )}
      {typeof member.isOnline === "boolean" ? (
        <span
          data-online={member.isOnline}
          aria-hidden
          className="absolute rounded-full"
          style={{
            right: -1,
            bottom: -1,
            width: dot,
            height: dot,
            background: member.isOnline ? "var(--presence-online)" : "var(--presence-offline)",
            border: "2px solid var(--bg-surface)",
            boxSizing: "border-box",
          }}
        />
      ) : null}
    </span>
  );
}

/** The last circle of a stack: a plus sign and how many more there are. */
export function MoreCircle({ count, size }: { count: number; size: number }) {
  return (
    <span
      role="img"
      aria-label={`${count} more`}
      className="inline-flex shrink-0 items-center justify-center rounded-full font-medium"
      style={{
        width: size,
        height: size,
        marginLeft: -8,
        background: "var(--bg-elevated)",
        color: "var(--text-sec)",
        border: "2px solid var(--bg-surface)",
        boxSizing: "border-box",
        fontSize: Math.max(9, Math.round(size * 0.36)),
      }}
    >
      +{count}
    </span>
  );
}
