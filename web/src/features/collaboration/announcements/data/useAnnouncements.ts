// The published announcements and the signed-in user's read rows, read again when the window
// regains focus, and what the display derives from them.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import {
  ANNOUNCEMENTS_READ,
  liveAnnouncementCard,
  notificationAnnouncements,
  unreadAnnouncementCount,
  visibleAnnouncements,
  type Announcement,
  type AnnouncementReadRow,
  type AnnouncementRow,
} from "../model/announcement";
import { announcementMediaUrl } from "./announcementMedia";

export const publishedAnnouncementsKey = ["announcements", "published"] as const;
export const announcementReadsKey = (userId: string | undefined) => ["announcements", "reads", userId] as const;

const PUBLISHED_COLUMNS = "id, title, body, content_html, image_path, delivery_mode, read_more_enabled, read_more_url, published_at";

export function useAnnouncements(): { announcements: Announcement[]; isLoading: boolean } {
  const { user } = useAuth();
  const userId = user?.id;
  const published = useQuery({
    queryKey: publishedAnnouncementsKey,
    enabled: userId !== undefined,
    refetchOnWindowFocus: true,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("announcements")
        .select(PUBLISHED_COLUMNS)
        .eq("status", "published")
        .order("published_at", { ascending: false })
        .limit(ANNOUNCEMENTS_READ);
      if (error) throw new Error(error.message);
      return (data ?? []) as AnnouncementRow[];
    },
  });
  const reads = useQuery({
    queryKey: announcementReadsKey(userId),
    enabled: userId !== undefined,
    refetchOnWindowFocus: true,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("announcement_reads")
        .select("announcement_id, seen_at, dismissed_at, read_more_clicked_at")
        .eq("user_id", userId as string);
      if (error) throw new Error(error.message);
      return (data ?? []) as AnnouncementReadRow[];
    },
  });
  const createdAt = user?.created_at ?? null;
  const announcements = useMemo(
    () => visibleAnnouncements(published.data ?? [], reads.data ?? [], createdAt, announcementMediaUrl),
    [published.data, reads.data, createdAt],
  );
  return { announcements, isLoading: published.isPending || reads.isPending };
}

export function useLiveAnnouncementCard(): Announcement | null {
  const { announcements } = useAnnouncements();
  return liveAnnouncementCard(announcements, Date.now());
}

export function useNotificationAnnouncements(): Announcement[] {
  return notificationAnnouncements(useAnnouncements().announcements);
}

export function useUnreadAnnouncementCount(): number {
  return unreadAnnouncementCount(useAnnouncements().announcements);
}
