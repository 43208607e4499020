// The signed-in user's notifications on the backend: the latest page, marking read, deleting and
// the unread count. Row-level security keeps every call to the user's own rows.
import { supabase } from "@/lib/backend/supabase";
import type { Notification } from "../../notifications/model/notification";

export const INBOX_PAGE_SIZE = 50;

export async function readLatestNotifications(userId: string): Promise<Notification[]> {
  const { data, error } = await supabase
    .from("notifications")
    .select("id, user_id, title, body, category, is_read, link, created_at")
    .eq("user_id", userId)
    .order("created_at", { ascending: false })
    .limit(INBOX_PAGE_SIZE);
  if (error) throw new Error(error.message);
  return (data ?? []) as Notification[];
}

export async function markNotificationRead(id: string): Promise<void> {
  await supabase.from("notifications").update({ is_read: true }).eq("id", id);
}

export async function markAllNotificationsRead(userId: string): Promise<void> {
  await supabase.from("notifications").update({ is_read: true }).eq("user_id", userId).eq("is_read", false);
}

export async function deleteNotification(id: string): Promise<void> {
  await supabase.from("notifications").delete().eq("id", id);
}

export async function countUnreadNotifications(userId: string): Promise<number> {
  const { count, error } = await supabase
    .from("notifications")
    .select("id", { count: "exact", head: true })
    .eq("user_id", userId)
    .eq("is_read", false);
  if (error) throw new Error(error.message);
  return count ?? 0;
}
