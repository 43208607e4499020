// The sidebar badge: how many of the user's notifications are unread, read again on every change
// of them (a channel of its own, so the badge stays current with the inbox closed), and how many
// announcements delivered to the inbox the user has not dismissed.
import { useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { useUnreadAnnouncementCount } from "../../announcements/data/useAnnouncements";
import { countUnreadNotifications } from "./notificationRows";
import { useUserNotificationChannel } from "./useUserChannel";

export const unreadNotificationCountKey = (userId: string | undefined) => ["notifications", "unread-count", userId] as const;

export function useUnreadNotificationCount(): number {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const unreadAnnouncements = useUnreadAnnouncementCount();
  const query = useQuery({
    queryKey: unreadNotificationCountKey(userId),
    enabled: userId !== undefined,
    queryFn: () => countUnreadNotifications(userId as string),
  });
  useUserNotificationChannel("unread-notif-count", userId, "*", () => {
    void queryClient.invalidateQueries({ queryKey: unreadNotificationCountKey(userId) });
  });
  return (query.data ?? 0) + unreadAnnouncements;
}
