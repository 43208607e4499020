// An in-app notification as the backend writes it for one user.
export type NotificationCategory = "invites" | "collaboration" | "uploads" | "replies" | "updates" | "general";

export interface Notification {
  id: string;
  user_id: string;
  title: string;
  body: string;
  category: NotificationCategory | string;
  is_read: boolean;
  link: string | null;
  created_at: string;
}
