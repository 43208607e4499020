// The announcement card: media in a 16:10 frame, the title, the content and a "Read more" button.
import { Button } from "@/components/primitives/Button/Button";
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { announcementTitle } from "../model/announcement";
import { AnnouncementContent } from "./AnnouncementContent";
import { AnnouncementMedia } from "./AnnouncementMedia";

export interface AnnouncementCardProps {
  title: string;
  contentHtml: string;
  imageUrl: string | null;
  readMoreUrl: string | null;
  onReadMore?: () => void;
  onDismiss?: () => void;
  className?: string;
}

export function AnnouncementCard({ title, contentHtml, imageUrl, readMoreUrl, onReadMore, onDismiss, className }: AnnouncementCardProps) {
  return (
    <section
      role="region"
      aria-label="Announcement"
      className={cn("relative overflow-hidden", className)}
      style={{
        width: 340,
        maxWidth: "calc(100vw - 32px)",
        borderRadius: "var(--radius-lg)",
        background: "var(--surface-raised, var(--background))",
        border: "1px solid var(--border)",
        boxShadow: "var(--shadow-lg, 0 12px 32px rgba(0,0,0,0.25))",
      }}
    >
      {imageUrl ? (
        <div style={{ aspectRatio: "16 / 10", overflow: "hidden" }}>
          <AnnouncementMedia src={imageUrl} />
        </div>
      ) : null}
      {onDismiss ? (
        <button
          type="button"
          aria-label="Dismiss announcement"
          onClick={onDismiss}
          className="absolute inline-flex items-center justify-center"
          style={{ top: 8, right: 8, width: 28, height: 28, borderRadius: 14, background: "var(--surface-overlay, rgba(0,0,0,0.45))" }}
        >
          <Icon name="x" size="sm" />
        </button>
      ) : null}
      <div style={{ padding: 16, display: "flex", flexDirection: "column", gap: 8 }}>
        <h2 style={{ fontSize: 16, fontWeight: 600, paddingRight: onDismiss ? 28 : 0 }}>{announcementTitle(title)}</h2>
        <AnnouncementContent html={contentHtml} />
        {readMoreUrl && readMoreUrl.trim() !== "" ? (
          <Button fullWidth onClick={onReadMore}>
            Read more
          </Button>
        ) : null}
      </div>
    </section>
  );
}
