// The draft as users will see it, with a line on where it appears.
import { AnnouncementCard } from "@/features/collaboration/announcements/components/AnnouncementCard";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Icon } from "@/components/icons/Icon";
import { AdminCard } from "../../components/AdminCard";
import { activeReadMoreUrl, type AnnouncementDraft } from "../model/announcementDraft";

export function AnnouncementPreviewCard({ draft, imageUrl }: { draft: AnnouncementDraft; imageUrl: string | null }) {
  return (
    <AdminCard className="flex flex-col gap-3">
      <SectionLabel className="flex items-center gap-1">
        <Icon name="eye" size="sm" />
        Live preview
      </SectionLabel>
      <div className="flex justify-center rounded-lg p-4" style={{ background: "var(--bg-muted)" }}>
        <AnnouncementCard
          title={draft.title}
          contentHtml={draft.contentHtml}
          imageUrl={imageUrl}
          readMoreUrl={activeReadMoreUrl(draft)}
          onReadMore={() => {}}
          onDismiss={() => {}}
        />
      </div>
      <p className="text-xs" style={{ color: "var(--text-sec)" }}>
        {draft.deliveryMode === "card"
          ? "Shown bottom right in the app, dismissable."
          : "Delivered to the notification centre only, no corner card."}
      </p>
    </AdminCard>
  );
}
