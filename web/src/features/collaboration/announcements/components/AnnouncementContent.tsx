// Announcement content after sanitising: only formatting elements and safe links remain.
import { useMemo } from "react";

import { isAnnouncementEmpty, sanitizeAnnouncementHtml } from "../model/announcementHtml";

export function AnnouncementContent({ html, fallback }: { html: string; fallback?: string }) {
  const clean = useMemo(() => (isAnnouncementEmpty(html) ? null : sanitizeAnnouncementHtml(html)), [html]);
  if (clean === null) return fallback ? <p style={{ color: "var(--text-secondary)" }}>{fallback}</p> : null;
  // Safe to insert: the markup was reduced to formatting elements above.
  return <div className="rk-announcement-content" style={{ fontSize: 14, lineHeight: 1.5 }} dangerouslySetInnerHTML={{ __html: clean }} />;
}
