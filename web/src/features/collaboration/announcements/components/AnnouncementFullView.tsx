// The whole announcement in a large dialog, for bodies too long for the corner card.
import { Button } from "@/components/primitives/Button/Button";
import { Modal } from "@/components/primitives/Modal";
import { openExternal } from "@/lib/desktop/externalLinks";
import { announcementTitle, type Announcement } from "../model/announcement";
import { AnnouncementContent } from "./AnnouncementContent";
import { AnnouncementMedia } from "./AnnouncementMedia";

export interface AnnouncementFullViewProps {
  announcement: Announcement;
  open: boolean;
  onOpenChange: (open: boolean) => void;
  onReadMore?: () => void;
}

export function AnnouncementFullView({ announcement, open, onOpenChange, onReadMore }: AnnouncementFullViewProps) {
  const { readMoreUrl } = announcement;
  return (
    <Modal open={open} onOpenChange={onOpenChange}>
      <Modal.Content
        size="lg"
        data-testid="rk-announcement-full-view"
        title={announcementTitle(announcement.title)}
        footer={
          readMoreUrl ? (
            <Button
              onClick={() => {
                openExternal(readMoreUrl);
                onReadMore?.();
              }}
            >
              Read more
            </Button>
          ) : undefined
        }
      >
        {announcement.imageUrl ? (
          <div style={{ aspectRatio: "16 / 10", overflow: "hidden", borderRadius: "var(--radius-md)", marginBottom: 12 }}>
            <AnnouncementMedia src={announcement.imageUrl} />
          </div>
        ) : null}
        <AnnouncementContent html={announcement.contentHtml} fallback="This announcement has no further detail." />
      </Modal.Content>
    </Modal>
  );
}
