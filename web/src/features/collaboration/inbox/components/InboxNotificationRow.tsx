// One notification of the inbox, as a list row or a table row: who or what it is from, its text,
// its time, the answer buttons of a matched invitation and a delete button.
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Icon } from "@/components/icons/Icon";
import type { Notification } from "../../notifications/model/notification";
import { categoryIcon, categoryLabel } from "../model/inboxFilter";
import type { InviteMatch } from "../model/invitations";
import { activateOnKey, relativeTime, RowIcon, RowLeading } from "./inboxParts";

export interface InboxRowProps {
  notification: Notification;
  match: InviteMatch | null;
  busy: boolean;
  onOpen: () => void;
  onAnswer: (accept: boolean) => void;
  onDelete: () => void;
}

function inviterOf(match: InviteMatch | null): string | null {
  return match ? match.invite.inviter_name || "Someone" : null;
}

function Leading({ notification, match }: { notification: Notification; match: InviteMatch | null }) {
  const inviter = inviterOf(match);
  return (
    <RowLeading unread={!notification.is_read}>
      {inviter && match ? (
        <Avatar
          id={match.invite.id}
          name={inviter}
          avatarUrl={match.invite.kind === "project" ? match.invite.inviter_avatar_url : null}
          size={32}
        />
      ) : (
        <RowIcon name={categoryIcon(notification.category)} />
      )}
    </RowLeading>
  );
}

function Answers({ match, busy, onAnswer }: Pick<InboxRowProps, "match" | "busy" | "onAnswer">) {
  if (!match?.token) return null;
  return (
    <span className="flex items-center" style={{ gap: 6, marginTop: 6 }}>
      <button
        type="button"
        disabled={busy}
        onClick={(event) => (event.stopPropagation(), onAnswer(true))}
        style={{
          fontSize: 12,
          padding: "2px 10px",
          borderRadius: 6,
          background: "var(--accent)",
          color: "var(--color-text-on-solid-dark-bg)",
        }}
      >
        Accept
      </button>
      <button
        type="button"
        disabled={busy}
        onClick={(event) => (event.stopPropagation(), onAnswer(false))}
        style={{ fontSize: 12, padding: "2px 10px", borderRadius: 6, border: "1px solid var(--border-elevated)" }}
      >
        Decline
      </button>
    </span>
  );
}

function DeleteButton({ onDelete }: { onDelete: () => void }) {
  return (
    <button
      type="button"
      aria-label="Delete notification"
      onClick={(event) => (event.stopPropagation(), onDelete())}
      className="opacity-0 group-hover:opacity-100 focus:opacity-100"
      style={{ color: "var(--text-sec)" }}
    >
      <Icon name="trash-2" size="sm" />
    </button>
  );
}

export function InboxListRow({ notification, match, busy, onOpen, onAnswer, onDelete }: InboxRowProps) {
  return (
    <li data-testid="inbox-notification" className="group flex cursor-pointer" style={{ gap: 10, padding: "10px 12px" }} onClick={onOpen}>
      <Leading notification={notification} match={match} />
      <div className="min-w-0 flex-1">
        <div className="flex items-start" style={{ gap: 6 }}>
          <span className="min-w-0 flex-1" style={{ fontSize: 13, fontWeight: notification.is_read ? 400 : 600 }}>
            {notification.title}
          </span>
          <DeleteButton onDelete={onDelete} />
        </div>
        {notification.body ? (
          <p className="line-clamp-2" style={{ fontSize: 12, color: "var(--text-sec)" }}>
            {notification.body}
          </p>
        ) : null}
        <span style={{ fontSize: 11, color: "var(--text-sec)" }}>{relativeTime(notification.created_at)}</span>
        <Answers match={match} busy={busy} onAnswer={onAnswer} />
      </div>
    </li>
  );
}

export function InboxTableRow({ notification, match, busy, onOpen, onAnswer, onDelete, narrow }: InboxRowProps & { narrow: boolean }) {
  const label = categoryLabel(notification.category);
  return (
    <tr
      data-testid="inbox-notification"
      className="group cursor-pointer"
      tabIndex={notification.link ? 0 : -1}
      onClick={onOpen}
      onKeyDown={notification.link ? activateOnKey(onOpen) : undefined}
    >
      <td style={{ padding: 8, fontSize: 12 }}>{inviterOf(match) ?? label ?? "Update"}</td>
      <td style={{ padding: 8, fontSize: 13, fontWeight: notification.is_read ? 400 : 600 }}>
        {notification.title}
        <Answers match={match} busy={busy} onAnswer={onAnswer} />
      </td>
      {narrow ? null : <td style={{ padding: 8, fontSize: 12 }}>{label ?? notification.category}</td>}
      <td style={{ padding: 8, fontSize: 12, color: "var(--text-sec)", whiteSpace: "nowrap" }}>
        {relativeTime(notification.created_at)} <DeleteButton onDelete={onDelete} />
      </td>
    </tr>
  );
}
