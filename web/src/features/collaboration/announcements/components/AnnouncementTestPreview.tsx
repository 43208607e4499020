// The console's test send as only its administrator sees it: a card in the corner, or the entry
// it would make in the notification centre.
import { Icon } from "@/components/icons/Icon";
import { openExternal } from "@/lib/desktop/externalLinks";
import { clearAnnouncementTest, type AnnouncementTestPayload } from "../data/announcementTest";
import { announcementTitle } from "../model/announcement";
import { announcementPlainText } from "../model/announcementHtml";
import { AnnouncementCard } from "./AnnouncementCard";

const BADGE = "Test send. Visible only to you.";
const badge = (
  <div
    style={{ fontSize: 12, fontWeight: 600, padding: "4px 8px", borderRadius: 6, background: "var(--warning, #E8B960)", color: "#1b1b1b" }}
  >
    {BADGE}
  </div>
);

export function AnnouncementTestPreview({ payload }: { payload: AnnouncementTestPayload }) {
  if (payload.deliveryMode === "card") {
    const { readMoreUrl } = payload;
    return (
      <div
        data-testid="rk-announcement-surface"
        style={{
          position: "fixed",
          right: 16,
          bottom: 16,
          zIndex: 60,
          display: "flex",
          flexDirection: "column",
          gap: 8,
          alignItems: "flex-end",
        }}
      >
        {badge}
        <AnnouncementCard
          title={payload.title}
          contentHtml={payload.contentHtml}
          imageUrl={payload.imageUrl}
          readMoreUrl={readMoreUrl}
          onReadMore={readMoreUrl ? () => openExternal(readMoreUrl) : undefined}
          onDismiss={clearAnnouncementTest}
        />
      </div>
    );
  }
  return (
    <div
      data-testid="rk-announcement-surface"
      style={{ position: "fixed", right: 16, top: 64, width: 360, zIndex: 60, display: "flex", flexDirection: "column", gap: 8 }}
    >
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "center" }}>
        {badge}
        <button type="button" aria-label="Dismiss test notification" onClick={clearAnnouncementTest}>
          <Icon name="x" size="sm" />
        </button>
      </div>
      <section
        aria-label="How this lands in the notification centre"
        style={{
          padding: 12,
          borderRadius: "var(--radius-md)",
          border: "1px solid var(--border)",
          background: "var(--surface-raised, var(--background))",
          display: "flex",
          gap: 10,
        }}
      >
        <Icon name="megaphone" size="md" />
        <div style={{ minWidth: 0 }}>
          <div style={{ fontWeight: 600 }}>{announcementTitle(payload.title)}</div>
          <div style={{ display: "-webkit-box", WebkitLineClamp: 3, WebkitBoxOrient: "vertical", overflow: "hidden", fontSize: 13 }}>
            {announcementPlainText(payload.contentHtml)}
          </div>
          <div style={{ fontSize: 12, color: "var(--text-secondary)" }}>Just now</div>
        </div>
      </section>
    </div>
  );
}
