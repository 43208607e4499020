// The editor's draft of an announcement, and the row it is saved as.
import { announcementPlainText } from "@/features/collaboration/announcements/model/announcementHtml";
import type { DeliveryMode } from "@/features/collaboration/announcements/model/announcement";
import { randomSlug } from "../../shortLinks/model/shortLinks";

export type AnnouncementStatus = "draft" | "published";

export interface AdminAnnouncementRow {
  id: string;
  title: string;
  content_html: string | null;
  body: string | null;
  image_path: string | null;
  status: AnnouncementStatus;
  delivery_mode: DeliveryMode;
  read_more_enabled: boolean;
  read_more_url: string | null;
  read_more_short_link_id: string | null;
  published_at: string | null;
  created_by: string | null;
  created_at: string;
  updated_at: string;
}

export interface AnnouncementDraft {
  title: string;
  contentHtml: string;
  imagePath: string | null;
  deliveryMode: DeliveryMode;
  readMoreEnabled: boolean;
  readMoreUrl: string;
  readMoreSlug: string;
  readMoreShortLinkId: string | null;
}

export const DELIVERY_MODES: { value: DeliveryMode; label: string }[] = [
  { value: "card", label: "Corner card" },
  { value: "notification", label: "Notification only" },
];

export function emptyDraft(): AnnouncementDraft {
  return {
    title: "",
    contentHtml: "",
    imagePath: null,
    deliveryMode: "card",
    readMoreEnabled: false,
    readMoreUrl: "",
    readMoreSlug: randomSlug(),
    readMoreShortLinkId: null,
  };
}

export function draftFromRow(row: AdminAnnouncementRow): AnnouncementDraft {
  return {
    title: row.title,
    contentHtml: row.content_html ?? "",
    imagePath: row.image_path,
    deliveryMode: row.delivery_mode,
    readMoreEnabled: row.read_more_enabled,
    readMoreUrl: row.read_more_url ?? "",
    readMoreSlug: randomSlug(),
    readMoreShortLinkId: row.read_more_short_link_id,
  };
}

/** The read-more address when the button is on and has one; otherwise null. */
export function activeReadMoreUrl(draft: AnnouncementDraft): string | null {
  const url = draft.readMoreUrl.trim();
  return draft.readMoreEnabled && url !== "" ? url : null;
}

/** The label of an announcement's read-more short link. */
export const readMoreLinkLabel = (title: string) => `Announcement: ${title.trim() || "Untitled"}`;

/** The columns an announcement is saved with (the read-more link already decided). */
export function announcementValues(
  draft: AnnouncementDraft,
  status: AnnouncementStatus,
  edited: AdminAnnouncementRow | null,
  linkId: string | null,
  now: string,
) {
  const url = activeReadMoreUrl(draft);
  const plain = announcementPlainText(draft.contentHtml);
  return {
    title: draft.title.trim(),
    content_html: draft.contentHtml === "" ? null : draft.contentHtml,
    body: plain === "" ? null : plain,
    image_path: draft.imagePath,
    status,
    delivery_mode: draft.deliveryMode,
    read_more_enabled: url !== null,
    read_more_url: url,
    read_more_short_link_id: url !== null ? linkId : null,
    updated_at: now,
    published_at: status === "published" ? (edited?.published_at ?? now) : null,
  };
}
