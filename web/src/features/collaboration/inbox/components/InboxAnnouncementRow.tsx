// One announcement of the inbox, as a list row or a table row: it comes from Reelmark, shows its
// title and text with the time it was published, and opens the full announcement.
import { announcementTitle, type Announcement } from "../../announcements/model/announcement";
import { announcementPlainText } from "../../announcements/model/announcementHtml";
import { activateOnKey, relativeTime, RowIcon, RowLeading } from "./inboxParts";

export interface InboxAnnouncementRowProps {
  announcement: Announcement;
  onOpen: () => void;
}

// Announcements written as rich content only still show their words in the row.
const textOf = (announcement: Announcement) => announcement.body.trim() || announcementPlainText(announcement.contentHtml);

export function InboxAnnouncementListRow({ announcement, onOpen }: InboxAnnouncementRowProps) {
  const unread = announcement.dismissedAt === null;
  const text = textOf(announcement);
  return (
    <li
      data-testid="inbox-announcement"
      className="flex cursor-pointer"
      style={{ gap: 10, padding: "10px 12px" }}
      tabIndex={0}
      onClick={onOpen}
      onKeyDown={activateOnKey(onOpen)}
    >
      <RowLeading unread={unread}>
        <RowIcon name="megaphone" />
      </RowLeading>
      <div className="min-w-0 flex-1">
        <span style={{ fontSize: 13, fontWeight: unread ? 600 : 400 }}>{announcementTitle(announcement.title)}</span>
        {text ? (
          <p className="line-clamp-2" style={{ fontSize: 12, color: "var(--text-sec)" }}>
            {text}
          </p>
        ) : null}
        <span style={{ display: "block", fontSize: 11, color: "var(--text-sec)" }}>{relativeTime(announcement.publishedAt)}</span>
      </div>
    </li>
  );
}

export function InboxAnnouncementTableRow({ announcement, onOpen, narrow }: InboxAnnouncementRowProps & { narrow: boolean }) {
  const unread = announcement.dismissedAt === null;
  return (
    <tr data-testid="inbox-announcement" className="cursor-pointer" tabIndex={0} onClick={onOpen} onKeyDown={activateOnKey(onOpen)}>
      <td style={{ padding: 8, fontSize: 12 }}>Reelmark</td>
      <td style={{ padding: 8, fontSize: 13, fontWeight: unread ? 600 : 400 }}>{announcementTitle(announcement.title)}</td>
      {narrow ? null : <td style={{ padding: 8, fontSize: 12 }}>Announcement</td>}
      <td style={{ padding: 8, fontSize: 12, color: "var(--text-sec)", whiteSpace: "nowrap" }}>{relativeTime(announcement.publishedAt)}</td>
    </tr>
  );
}
