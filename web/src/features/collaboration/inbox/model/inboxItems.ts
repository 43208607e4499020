// The inbox's items: the user's notifications and the announcements delivered to the inbox, in one
// list, newest first. An announcement counts as an update and stays unread until dismissed.
import type { Announcement } from "../../announcements/model/announcement";
import type { Notification } from "../../notifications/model/notification";

export type InboxItem =
  | { kind: "notification"; key: string; time: string; notification: Notification }
  | { kind: "announcement"; key: string; time: string; announcement: Announcement };

export const ANNOUNCEMENT_CATEGORY = "updates";

// An unreadable time sorts last rather than breaking the order of the rest.
const timeOf = (item: InboxItem) => {
  const time = Date.parse(item.time);
  return Number.isNaN(time) ? Number.NEGATIVE_INFINITY : time;
};

export function inboxItems(notifications: readonly Notification[], announcements: readonly Announcement[]): InboxItem[] {
  const items: InboxItem[] = [
    ...notifications.map((notification) => ({
      kind: "notification" as const,
      key: `notification:${notification.id}`,
      time: notification.created_at,
      notification,
    })),
    ...announcements.map((announcement) => ({
      kind: "announcement" as const,
      key: `announcement:${announcement.id}`,
      time: announcement.publishedAt,
      announcement,
    })),
  ];
  return items.sort((a, b) => timeOf(b) - timeOf(a));
}

export function itemCategory(item: InboxItem): string {
  return item.kind === "notification" ? item.notification.category : ANNOUNCEMENT_CATEGORY;
}

export function isItemUnread(item: InboxItem): boolean {
  return item.kind === "notification" ? !item.notification.is_read : item.announcement.dismissedAt === null;
}

export function undismissedAnnouncements(items: readonly InboxItem[]): Announcement[] {
  return items.flatMap((item) => (item.kind === "announcement" && item.announcement.dismissedAt === null ? [item.announcement] : []));
}
