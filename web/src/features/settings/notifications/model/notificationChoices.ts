// The notification categories, their delivery channels and the digest frequencies, and how a
// stored row reads: a missing channel is off, a missing digest hourly.

export type Delivery = "off" | "email" | "push" | "email_push";
export type DigestFrequency = "off" | "15min" | "hourly" | "daily";

export type CategoryColumn =
  "notify_comments" | "notify_replies" | "notify_mentions" | "notify_invites" | "notify_uploads" | "notify_project_updates";

export type NotificationSettings = { user_id: string; email_digest_frequency: DigestFrequency | null } & Record<
  CategoryColumn,
  Delivery | null
>;
export type NotificationSettingsPatch = Partial<Omit<NotificationSettings, "user_id">>;

export const NOTIFICATION_CATEGORIES: readonly { column: CategoryColumn; label: string; description: string }[] = [
  { column: "notify_comments", label: "Comments", description: "When someone comments on your project" },
  { column: "notify_replies", label: "Replies", description: "When someone replies to your comment" },
  { column: "notify_mentions", label: "Mentions", description: "When you are mentioned by name" },
  { column: "notify_invites", label: "Invites", description: "When someone invites you to a project or a workspace" },
  { column: "notify_uploads", label: "Uploads", description: "When new files are uploaded" },
  {
    column: "notify_project_updates",
    label: "Project updates",
    description: "Status and milestone changes. On desktop, Push shows a system notification when the app is in the background.",
  },
];

export const DELIVERY_CHOICES: readonly { value: Delivery; label: string }[] = [
  { value: "off", label: "Off" },
  { value: "email", label: "Email" },
  { value: "push", label: "Push" },
  { value: "email_push", label: "Email + Push" },
];

export const DIGEST_CHOICES: readonly { value: DigestFrequency; label: string }[] = [
  { value: "off", label: "Off" },
  { value: "15min", label: "Every 15 minutes" },
  { value: "hourly", label: "Hourly" },
  { value: "daily", label: "Daily" },
];

const DELIVERIES = new Set<string>(DELIVERY_CHOICES.map((choice) => choice.value));
const FREQUENCIES = new Set<string>(DIGEST_CHOICES.map((choice) => choice.value));

export function deliveryOf(settings: Partial<NotificationSettings> | null | undefined, column: CategoryColumn): Delivery {
  const value = settings?.[column];
  return typeof value === "string" && DELIVERIES.has(value) ? value : "off";
}

export function digestOf(settings: Partial<NotificationSettings> | null | undefined): DigestFrequency {
  const value = settings?.email_digest_frequency;
  return typeof value === "string" && FREQUENCIES.has(value) ? value : "hourly";
}

/** Product e-mails are on whenever the digest goes out at all. */
export function productEmailsOn(settings: Partial<NotificationSettings> | null | undefined): boolean {
  return digestOf(settings) !== "off";
}

/** Turning product e-mails off stops the digest; turning them on brings it back hourly. */
export function productEmailsPatch(on: boolean): NotificationSettingsPatch {
  return { email_digest_frequency: on ? "hourly" : "off" };
}
