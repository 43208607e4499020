// Inside the desktop shell: every new in-app notification of the signed-in user becomes a system
// notification when their choice for its kind allows it and the window is not in front. A click on
// one brings the window forward (the shell does) and opens the notification's in-app link.
import { useEffect } from "react";
import { useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { isDesktop } from "@/lib/host/host";
import { useNotificationSettings } from "@/features/settings/notifications/data/useNotificationSettings";
import { nativeNotificationClient } from "../data/nativeNotificationClient";
import type { Notification } from "../model/notification";
import { nativeNotificationArgs, shouldRaiseNative } from "../model/nativeNotificationRules";
import { safeInAppLink } from "../model/safeInAppLink";

// Asked once per user while the page lives; a refusal is not asked again until the next start.
const askedUsers = new Set<string>();

function windowInFront(): boolean {
  return document.visibilityState === "visible" && document.hasFocus();
}

async function permitted(userId: string, client: ReturnType<typeof nativeNotificationClient>): Promise<boolean> {
  if (await client.isPermissionGranted()) return true;
  if (askedUsers.has(userId)) return false;
  askedUsers.add(userId);
  return (await client.requestPermission()) === "granted";
}

function unavailable(error: unknown) {
  console.debug("[DesktopNotifications] native notifications unavailable:", error);
}

function DesktopNotificationBridge() {
  const userId = useAuth().user?.id;
  const { settings } = useNotificationSettings();
  const navigate = useNavigate();

  useEffect(() => {
    if (!userId || !settings) return;
    let stopped = false;
    let release: (() => void) | null = null;
    void (async () => {
      try {
        const client = nativeNotificationClient();
        if (!(await permitted(userId, client)) || stopped) return;
        const channel = supabase
          .channel(`desktop-native-notifications-${userId}`)
          .on(
            "postgres_changes",
            { event: "INSERT", schema: "public", table: "notifications", filter: `user_id=eq.${userId}` },
            (change) => {
              const row = change.new as Notification;
              if (!shouldRaiseNative(row, settings, windowInFront())) return;
              client.notify(nativeNotificationArgs(row)).catch(() => undefined);
            },
          );
        channel.subscribe();
        release = () => void supabase.removeChannel(channel);
      } catch (error) {
        unavailable(error);
      }
    })();
    return () => {
      stopped = true;
      release?.();
    };
  }, [userId, settings]);

  useEffect(() => {
    try {
      return nativeNotificationClient().onClick((data) => {
        const link = safeInAppLink(typeof data?.link === "string" ? data.link : null);
        if (link) navigate(link);
      });
    } catch (error) {
      unavailable(error);
    }
  }, [navigate]);

  return null;
}

export function DesktopNotifications() {
  return isDesktop() ? <DesktopNotificationBridge /> : null;
}
