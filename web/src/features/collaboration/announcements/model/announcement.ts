// Announcements as the page shows them: the published rows merged with the reader's own read row,
// and which of them appear as the corner card or in the updates inbox.
export type DeliveryMode = "card" | "notification";

export interface AnnouncementRow {
  id: string;
  title: string | null;
  body: string | null;
  content_html: string | null;
  image_path: string | null;
  delivery_mode: string | null;
  read_more_enabled: boolean | null;
  read_more_url: string | null;
  published_at: string | null;
}

export interface AnnouncementReadRow {
  announcement_id: string;
  seen_at: string | null;
  dismissed_at: string | null;
  read_more_clicked_at: string | null;
}

export interface Announcement {
  id: string;
  title: string;
  body: string;
  contentHtml: string;
  imageUrl: string | null;
  deliveryMode: DeliveryMode;
  readMoreUrl: string | null;
  publishedAt: string;
  seenAt: string | null;
  dismissedAt: string | null;
  readMoreClickedAt: string | null;
}

export type ReadKind = "seen" | "dismissed" | "read_more_clicked";

export const ANNOUNCEMENTS_READ = 50;
export const CARD_LIFETIME_MS = 30 * 24 * 60 * 60 * 1000;
export const LONG_BODY_CHARACTERS = 280;
export const UNTITLED_ANNOUNCEMENT = "Untitled announcement";

export const READ_COLUMNS: Record<ReadKind, "seen_at" | "dismissed_at" | "read_more_clicked_at"> = {
  seen: "seen_at",
  dismissed: "dismissed_at",
  read_more_clicked: "read_more_clicked_at",
};

/**
 * The announcements a user sees, in the order read (newest first): an announcement published
 * before the account was created is never shown to it; without a known creation time all are.
 */
export function visibleAnnouncements(
  rows: readonly AnnouncementRow[],
  reads: readonly AnnouncementReadRow[],
  accountCreatedAt: string | null,
  imageUrl: (path: string | null) => string | null,
): Announcement[] {
  const signedUp = accountCreatedAt ? Date.parse(accountCreatedAt) : Number.NaN;
  const readOf = new Map(reads.map((read) => [read.announcement_id, read]));
  return rows
    .filter((row) => row.published_at !== null)
    .filter((row) => Number.isNaN(signedUp) || Date.parse(row.published_at as string) >= signedUp)
    .map((row) => {
      const read = readOf.get(row.id);
      return {
        id: row.id,
        title: row.title ?? "",
        body: row.body ?? "",
        contentHtml: row.content_html ?? "",
        imageUrl: imageUrl(row.image_path),
        deliveryMode: row.delivery_mode === "notification" ? "notification" : "card",
        readMoreUrl: row.read_more_enabled ? (row.read_more_url ?? null) : null,
        publishedAt: row.published_at as string,
        seenAt: read?.seen_at ?? null,
        dismissedAt: read?.dismissed_at ?? null,
        readMoreClickedAt: read?.read_more_clicked_at ?? null,
      };
    });
}

/** The corner card: the first card announcement not dismissed and published in the last 30 days. */
export function liveAnnouncementCard(announcements: readonly Announcement[], now: number): Announcement | null {
  return (
    announcements.find((a) => a.deliveryMode === "card" && a.dismissedAt === null && now - Date.parse(a.publishedAt) <= CARD_LIFETIME_MS) ??
    null
  );
}

export function notificationAnnouncements(announcements: readonly Announcement[]): Announcement[] {
  return announcements.filter((a) => a.deliveryMode === "notification");
}

export function unreadAnnouncementCount(announcements: readonly Announcement[]): number {
  return notificationAnnouncements(announcements).filter((a) => a.dismissedAt === null).length;
}

export const isLongBody = (body: string) => body.length > LONG_BODY_CHARACTERS;
export const announcementTitle = (title: string) => title.trim() || UNTITLED_ANNOUNCEMENT;

/** The text of a failed record, for the toasts and logs that report it. */
export const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));
