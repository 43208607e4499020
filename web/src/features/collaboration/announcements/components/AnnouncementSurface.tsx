// The corner card of the newest live announcement, mounted once at the root: records it as seen,
// dismisses it, follows its link and opens long ones in full. While the console's test send is
// set only the administrator's preview shows.
import { useEffect, useRef, useState } from "react";

import { useIsAppAdmin } from "@/lib/access/useIsAppAdmin";
import { useAuth } from "@/lib/auth/AuthProvider";
import { openExternal } from "@/lib/desktop/externalLinks";
import { toast } from "@/lib/toast/toastStore";
import { useAnnouncementTest } from "../data/announcementTest";
import { useLiveAnnouncementCard } from "../data/useAnnouncements";
import { useRecordAnnouncementRead } from "../data/useRecordAnnouncementRead";
import { isLongBody, messageOf, type Announcement } from "../model/announcement";
import { AnnouncementCard } from "./AnnouncementCard";
import { AnnouncementFullView } from "./AnnouncementFullView";
import { AnnouncementTestPreview } from "./AnnouncementTestPreview";

function LiveAnnouncement({ announcement }: { announcement: Announcement }) {
  const record = useRecordAnnouncementRead();
  const [dismissing, setDismissing] = useState(false);
  const [fullView, setFullView] = useState(false);
  const seenFor = useRef<string | null>(null);

  useEffect(() => {
    if (announcement.seenAt !== null || seenFor.current === announcement.id) return;
    seenFor.current = announcement.id;
    record(announcement.id, "seen").catch((error: unknown) => console.warn("[announcements] could not record seen", error));
  }, [announcement.id, announcement.seenAt, record]);

  const readMore = () =>
    record(announcement.id, "read_more_clicked").catch((error: unknown) =>
      console.warn("[announcements] could not record read-more click", error),
    );
  const dismiss = () => {
    if (dismissing) return;
    setDismissing(true);
    record(announcement.id, "dismissed")
      .catch((error: unknown) => toast({ title: `Could not dismiss this announcement: ${messageOf(error)}`, variant: "destructive" }))
      .finally(() => setDismissing(false));
  };
  const { readMoreUrl } = announcement;

  return (
    <>
      {fullView ? null : (
        <div
          data-testid="rk-announcement-live"
          data-announcement-id={announcement.id}
          style={{
            position: "fixed",
            right: 16,
            bottom: 16,
            zIndex: 60,
            display: "flex",
            flexDirection: "column",
            gap: 6,
            alignItems: "flex-end",
          }}
        >
          <AnnouncementCard
            title={announcement.title}
            contentHtml={announcement.contentHtml}
            imageUrl={announcement.imageUrl}
            readMoreUrl={readMoreUrl}
            onReadMore={
              readMoreUrl
                ? () => {
                    openExternal(readMoreUrl);
                    void readMore();
                  }
                : undefined
            }
            onDismiss={dismiss}
          />
          {isLongBody(announcement.body) ? (
            <button type="button" className="underline" style={{ fontSize: 13 }} onClick={() => setFullView(true)}>
              Read the full announcement
            </button>
          ) : null}
        </div>
      )}
      <AnnouncementFullView announcement={announcement} open={fullView} onOpenChange={setFullView} onReadMore={() => void readMore()} />
    </>
  );
}

export function AnnouncementSurface() {
  const { user } = useAuth();
  const test = useAnnouncementTest();
  const { isAdmin } = useIsAppAdmin();
  const live = useLiveAnnouncementCard();
  if (!user) return null;
  if (test) return isAdmin ? <AnnouncementTestPreview payload={test} /> : null;
  return live ? <LiveAnnouncement key={live.id} announcement={live} /> : null;
}
