// What the inbox does with the announcements delivered to it: records the listed ones as seen
// once per inbox, dismisses one when it is opened and all of them with "Mark all read", and
// records a followed "Read more".
import { useCallback, useEffect, useRef } from "react";

import { toast } from "@/lib/toast/toastStore";
import { useNotificationAnnouncements } from "../../announcements/data/useAnnouncements";
import { useRecordAnnouncementRead } from "../../announcements/data/useRecordAnnouncementRead";
import { messageOf, type Announcement } from "../../announcements/model/announcement";

/** Records every listed announcement not yet seen, once for the life of the inbox. */
export function useRecordListedSeen(open: boolean, listed: readonly Announcement[]) {
  const record = useRecordAnnouncementRead();
  const seen = useRef(new Set<string>());
  useEffect(() => {
    if (!open) return;
    for (const announcement of listed) {
      if (announcement.seenAt !== null || seen.current.has(announcement.id)) continue;
      seen.current.add(announcement.id);
      record(announcement.id, "seen").catch((error: unknown) => console.warn("[announcements] could not record seen", error));
    }
  }, [open, listed, record]);
}

export function useInboxAnnouncements() {
  const announcements = useNotificationAnnouncements();
  const record = useRecordAnnouncementRead();

  const dismiss = useCallback(
    (announcement: Announcement) => {
      if (announcement.dismissedAt !== null) return;
      record(announcement.id, "dismissed").catch((error: unknown) =>
        toast({ title: `Could not mark this announcement read: ${messageOf(error)}`, variant: "destructive" }),
      );
    },
    [record],
  );

  const dismissAll = useCallback(
    async (pending: readonly Announcement[]) => {
      const results = await Promise.allSettled(pending.map((announcement) => record(announcement.id, "dismissed")));
      const failed = results.find((result): result is PromiseRejectedResult => result.status === "rejected");
      if (failed) toast({ title: `Could not mark every announcement read: ${messageOf(failed.reason)}`, variant: "destructive" });
    },
    [record],
  );

  const readMore = useCallback(
    (announcement: Announcement) =>
      record(announcement.id, "read_more_clicked").catch((error: unknown) =>
        console.warn("[announcements] could not record read-more click", error),
      ),
    [record],
  );

  return { announcements, dismiss, dismissAll, readMore };
}
