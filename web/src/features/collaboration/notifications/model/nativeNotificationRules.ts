// Which in-app notifications the desktop shell raises as system notifications: by the user's
// delivery choice for the notification's kind, and only while the window is not in front.
import type { CategoryColumn, Delivery, NotificationSettings } from "@/features/settings/notifications/model/notificationChoices";
import type { Notification } from "./notification";

const CATEGORY_COLUMNS: Readonly<Record<string, CategoryColumn>> = {
  invites: "notify_invites",
  collaboration: "notify_comments",
  uploads: "notify_uploads",
  replies: "notify_replies",
};

export function settingColumnFor(category: string): CategoryColumn {
  return (Object.hasOwn(CATEGORY_COLUMNS, category) ? CATEGORY_COLUMNS[category] : undefined) ?? "notify_project_updates";
}

export function isDeliveryOn(mode: Delivery | null | undefined): boolean {
  return typeof mode === "string" && mode !== "off";
}

/** The switch of the settings page's digest: on sends it hourly. */
export function digestFrequencyFor(on: boolean): "hourly" | "off" {
  return on ? "hourly" : "off";
}

// Inside the shell an "email" choice is shown too: the person is at the desktop app right now.
export function shouldRaiseNative(
  row: Pick<Notification, "title" | "category">,
  settings: Partial<NotificationSettings> | null,
  windowInFront: boolean,
): boolean {
  if (!row.title || windowInFront || !settings) return false;
  return isDeliveryOn(settings[settingColumnFor(row.category)]);
}

/** What the shell is asked to show: the title, the body when there is one, and what a click opens. */
export function nativeNotificationArgs(row: Pick<Notification, "id" | "title" | "body" | "link">) {
  return {
    title: row.title,
    ...(row.body ? { body: row.body } : {}),
    data: { id: row.id, link: row.link },
  };
}
