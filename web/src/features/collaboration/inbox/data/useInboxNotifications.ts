// The inbox's own list of the latest notifications: read, with the pending invitations, when the
// inbox opens and whenever a new one arrives. Reads and writes tell the user nothing: a failed read
// keeps the list, a failed mark or delete is not rolled back.
import { useCallback, useEffect, useState } from "react";
import { useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import type { Notification } from "../../notifications/model/notification";
import { deleteNotification, markAllNotificationsRead, markNotificationRead, readLatestNotifications } from "./notificationRows";
import { unreadNotificationCountKey } from "./useUnreadNotificationCount";
import { useUserNotificationChannel } from "./useUserChannel";

const PENDING_INVITE_KEYS = ["my-pending-invites", "my-pending-workspace-invites"] as const;

export function useInboxNotifications(open: boolean) {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const [notifications, setNotifications] = useState<Notification[]>([]);

  // A new notice may be an invitation: its answers need the pending invitations read again too.
  const reload = useCallback(() => {
    if (!userId) return;
    readLatestNotifications(userId).then(setNotifications, () => undefined);
    for (const key of PENDING_INVITE_KEYS) void queryClient.invalidateQueries({ queryKey: [key, userId] });
  }, [userId, queryClient]);

  useEffect(() => {
    if (open) reload();
  }, [open, reload]);
  useUserNotificationChannel("my-notifications", userId, "INSERT", reload);

  const recount = () => void queryClient.invalidateQueries({ queryKey: unreadNotificationCountKey(userId) });

  return {
    notifications,
    markRead: async (id: string) => {
      setNotifications((list) => list.map((row) => (row.id === id ? { ...row, is_read: true } : row)));
      await markNotificationRead(id);
      recount();
    },
    markAllRead: async () => {
      if (!userId) return;
      setNotifications((list) => list.map((row) => ({ ...row, is_read: true })));
      await markAllNotificationsRead(userId);
      recount();
    },
    remove: async (id: string) => {
      setNotifications((list) => list.filter((row) => row.id !== id));
      await deleteNotification(id);
      recount();
    },
  };
}
