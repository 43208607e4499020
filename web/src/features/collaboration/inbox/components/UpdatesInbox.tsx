// The updates inbox that opens from the sidebar: the user's latest notifications with the answers
// to the invitations they announce and the announcements delivered to it, a filter by kind, a
// list or table view, and the to-do list. An opened announcement shows in the full view.
import { useEffect, useMemo, useState } from "react";
import { useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { BodyPortal } from "@/components/primitives/overlay/OverlayPortal";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { sha256Hex } from "@/lib/util/sha256Hex";
import { Z_LAYERS } from "@/styles/zLayers";
import { AnnouncementFullView } from "../../announcements/components/AnnouncementFullView";
import type { Announcement } from "../../announcements/model/announcement";
import type { Notification } from "../../notifications/model/notification";
import { safeInAppLink } from "../../notifications/model/safeInAppLink";
import { useInboxAnnouncements, useRecordListedSeen } from "../data/useInboxAnnouncements";
import { useInboxNotifications } from "../data/useInboxNotifications";
import { usePendingInvites, usePendingWorkspaceInvites } from "../data/usePendingInvites";
import { useUserTodos } from "../data/useUserTodos";
import { filterCount, INBOX_FILTERS, visibleItems, type InboxFilter } from "../model/inboxFilter";
import { inboxItems, isItemUnread, undismissedAnnouncements, type InboxItem } from "../model/inboxItems";
import { inviteLinkToken, matchInvitation, type InviteMatch } from "../model/invitations";
import { InboxAnnouncementListRow, InboxAnnouncementTableRow } from "./InboxAnnouncementRow";
import { InboxListRow, InboxTableRow } from "./InboxNotificationRow";
import { InboxTodos } from "./InboxTodos";
import { OptionGroup } from "./inboxParts";

export interface UpdatesInboxProps {
  open: boolean;
  onClose: () => void;
  sidebarCollapsed?: boolean;
}

type InboxView = "list" | "table";
const VIEWS: readonly { value: InboxView; label: string }[] = [
  { value: "list", label: "List" },
  { value: "table", label: "Detailed table" },
];

// The stored hashes of the tokens that the listed notifications' links carry.
function useLinkTokenHashes(notifications: readonly Notification[]): Map<string, string> {
  const [hashes, setHashes] = useState(new Map<string, string>());
  useEffect(() => {
    const tokens = [...new Set(notifications.map((row) => inviteLinkToken(row.link)).filter((token): token is string => token !== null))];
    let current = true;
    void Promise.all(tokens.map(async (token) => [token, await sha256Hex(token)] as const)).then((pairs) => {
      if (current) setHashes(new Map(pairs.filter((pair): pair is readonly [string, string] => pair[1] !== null)));
    });
    return () => {
      current = false;
    };
  }, [notifications]);
  return hashes;
}

function placement(mobile: boolean, collapsed: boolean, view: InboxView) {
  if (mobile) {
    return {
      top: "env(safe-area-inset-top)",
      bottom: "env(safe-area-inset-bottom)",
      left: "env(safe-area-inset-left)",
      right: "env(safe-area-inset-right)",
    };
  }
  const left = collapsed ? 64 : 264;
  return view === "list" ? { top: 16, bottom: 16, left, width: 320 } : { top: 16, bottom: 16, left, right: 16, maxWidth: 680 };
}

export function UpdatesInbox({ open, onClose, sidebarCollapsed = true }: UpdatesInboxProps) {
  const navigate = useNavigate();
  const mobile = useIsMobile();
  const [filter, setFilter] = useState<InboxFilter>("all");
  const [view, setView] = useState<InboxView>("list");
  const [busy, setBusy] = useState<string | null>(null);
  const inbox = useInboxNotifications(open);
  const projectInvites = usePendingInvites();
  const workspaceInvites = usePendingWorkspaceInvites();
  const todos = useUserTodos(open);
  const hashes = useLinkTokenHashes(inbox.notifications);
  const announced = useInboxAnnouncements();
  const [reading, setReading] = useState<Announcement | null>(null);
  const items = useMemo(() => inboxItems(inbox.notifications, announced.announcements), [inbox.notifications, announced.announcements]);
  const rows = useMemo(() => visibleItems(filter, items), [filter, items]);
  const listedAnnouncements = useMemo(() => rows.flatMap((item) => (item.kind === "announcement" ? [item.announcement] : [])), [rows]);
  useRecordListedSeen(open, listedAnnouncements);

  const fullView = reading ? (
    <AnnouncementFullView
      announcement={reading}
      open
      onOpenChange={(next) => {
        if (!next) setReading(null);
      }}
      onReadMore={() => void announced.readMore(reading)}
    />
  ) : null;
  if (!open) return fullView;

  const unread = items.filter(isItemUnread).length;
  const matchOf = (row: Notification): InviteMatch | null =>
    matchInvitation(row, projectInvites.pendingInvites, workspaceInvites.pendingWorkspaceInvites, (token) => hashes.get(token));

  const openRow = (row: Notification) => {
    if (!row.is_read) void inbox.markRead(row.id);
    const link = safeInAppLink(row.link);
    if (link) {
      onClose();
      navigate(link);
    }
  };
  const openAnnouncement = (announcement: Announcement) => {
    onClose();
    setReading(announcement);
    announced.dismiss(announcement);
  };
  const markAllRead = async () => {
    const pending = undismissedAnnouncements(items);
    await inbox.markAllRead();
    await announced.dismissAll(pending);
  };
  const answer = async (row: Notification, match: InviteMatch, accept: boolean) => {
    if (!match.token) return;
    setBusy(row.id);
    try {
      if (!row.is_read) await inbox.markRead(row.id);
      const answers = match.invite.kind === "project" ? projectInvites : workspaceInvites;
      await (accept ? answers.acceptInvite(match.token) : answers.rejectInvite(match.token));
    } catch {
      // The answer's own toast has told the user.
    } finally {
      setBusy(null);
    }
  };

  const rowProps = (row: Notification) => {
    const match = matchOf(row);
    return {
      notification: row,
      match,
      busy: busy === row.id,
      onOpen: () => openRow(row),
      onAnswer: (accept: boolean) => (match ? void answer(row, match, accept) : undefined),
      onDelete: () => void inbox.remove(row.id),
    };
  };

  const listRow = (item: InboxItem) =>
    item.kind === "notification" ? (
      <InboxListRow key={item.key} {...rowProps(item.notification)} />
    ) : (
      <InboxAnnouncementListRow key={item.key} announcement={item.announcement} onOpen={() => openAnnouncement(item.announcement)} />
    );
  const tableRow = (item: InboxItem) =>
    item.kind === "notification" ? (
      <InboxTableRow key={item.key} {...rowProps(item.notification)} narrow={mobile} />
    ) : (
      <InboxAnnouncementTableRow
        key={item.key}
        announcement={item.announcement}
        onOpen={() => openAnnouncement(item.announcement)}
        narrow={mobile}
      />
    );

  return (
    <BodyPortal>
      <div className="fixed inset-0" style={{ zIndex: Z_LAYERS.chrome }}>
        <button
          type="button"
          aria-label="Close notifications"
          tabIndex={-1}
          className="absolute inset-0"
          style={{ background: "rgb(0 0 0 / 0.25)" }}
          onClick={onClose}
        />
        <section
          role="dialog"
          aria-label="Notifications"
          className="absolute flex flex-col overflow-hidden"
          style={{
            ...placement(mobile, sidebarCollapsed, view),
            background: "var(--bg-elevated)",
            border: "1px solid var(--border-elevated)",
            borderRadius: mobile ? 0 : "var(--radius-md)",
            boxShadow: "var(--shadow-elevated)",
            color: "var(--text-pri)",
          }}
        >
          <header className="flex items-center" style={{ gap: 8, padding: "10px 12px" }}>
            <h2 style={{ fontSize: 14, fontWeight: 600 }}>Notifications</h2>
            {unread > 0 ? <span data-testid="inbox-unread">{unread}</span> : null}
            <span className="flex-1" />
            {unread > 0 ? (
              <button type="button" onClick={() => void markAllRead()} style={{ fontSize: 12, color: "var(--text-sec)" }}>
                Mark all read
              </button>
            ) : null}
            <button type="button" aria-label="Close" onClick={onClose} style={{ color: "var(--text-sec)" }}>
              <Icon name="x" size="sm" />
            </button>
          </header>
          <div className="flex flex-col" style={{ gap: 6, padding: "0 12px 8px" }}>
            <OptionGroup
              label="Filter notifications"
              value={filter}
              onChange={setFilter}
              options={INBOX_FILTERS.map((option) => ({
                ...option,
                count: filterCount(option.value, items, todos.openCount),
              }))}
            />
            <OptionGroup label="Notification view" value={view} onChange={setView} options={VIEWS} />
          </div>
          <div className="min-h-0 flex-1 overflow-y-auto">
            {filter === "todos" ? (
              <InboxTodos todos={todos.todos} table={view === "table"} onToggle={todos.toggleTodo} />
            ) : rows.length === 0 ? (
              <p style={{ padding: 16, fontSize: 13, color: "var(--text-sec)" }}>No notifications yet</p>
            ) : view === "list" ? (
              <ul>{rows.map(listRow)}</ul>
            ) : (
              <table className="w-full">
                <thead>
                  <tr style={{ fontSize: 11, color: "var(--text-sec)", textAlign: "left" }}>
                    <th style={{ padding: 8 }}>From</th>
                    <th style={{ padding: 8 }}>Notification</th>
                    {mobile ? null : <th style={{ padding: 8 }}>Category</th>}
                    <th style={{ padding: 8 }}>When</th>
                  </tr>
                </thead>
                <tbody>{rows.map(tableRow)}</tbody>
              </table>
            )}
          </div>
        </section>
      </div>
    </BodyPortal>
  );
}
