// The announcements saved so far, newest first, each to edit or delete.
import { format } from "date-fns";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { SectionLabel } from "@/components/primitives/SectionLabel";
import { Icon } from "@/components/icons/Icon";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { AdminCard } from "../../components/AdminCard";
import type { AdminAnnouncementRow } from "../model/announcementDraft";

export interface PastAnnouncementsProps {
  rows: readonly AdminAnnouncementRow[];
  onEdit: (row: AdminAnnouncementRow) => void;
  onDelete: (row: AdminAnnouncementRow) => void;
}

export function PastAnnouncements({ rows, onEdit, onDelete }: PastAnnouncementsProps) {
  const time = useTimeFormatter();
  if (rows.length === 0) return null;
  return (
    <AdminCard className="flex flex-col gap-3">
      <SectionLabel>Past announcements</SectionLabel>
      <ul className="flex flex-col">
        {rows.map((row) => (
          <li
            key={row.id}
            className="flex items-start justify-between gap-3 border-t py-3 first:border-t-0"
            style={{ borderColor: "var(--border-sub)" }}
          >
            <div className="flex min-w-0 flex-col gap-1">
              <div className="flex items-center gap-2">
                <span className="font-medium">{row.title}</span>
                <Badge tone={row.status === "published" ? "success" : "neutral"}>
                  {row.status === "published" ? "Published" : "Draft"}
                </Badge>
              </div>
              {row.body ? (
                <p className="line-clamp-2 text-sm" style={{ color: "var(--text-sec)" }}>
                  {row.body}
                </p>
              ) : null}
              <span className="text-xs" style={{ color: "var(--text-ter)" }}>
                {format(new Date(row.created_at), "MMM d, yyyy")} at {time(format(new Date(row.created_at), "HH:mm"))}
              </span>
            </div>
            <div className="flex shrink-0">
              <Button variant="ghost" size="sm" aria-label={`Edit ${row.title}`} onClick={() => onEdit(row)}>
                <Icon name="pencil" size="sm" />
              </Button>
              <Button variant="ghost" size="sm" aria-label={`Delete ${row.title}`} onClick={() => onDelete(row)}>
                <Icon name="trash-2" size="sm" />
              </Button>
            </div>
          </li>
        ))}
      </ul>
    </AdminCard>
  );
}
