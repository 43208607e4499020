// The short links in a table: copy the short address, open the destination, flip the status,
// edit or delete a link.
import { format } from "date-fns";
import { toast } from "sonner";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { Icon } from "@/components/icons/Icon";
import { copyText } from "@/lib/util/clipboard";
import { AdminCard } from "../../components/AdminCard";
import { destinationLabel, shortUrl, shortUrlLabel, type ShortLinkRow } from "../model/shortLinks";
import { AdminSpinner } from "../../components/AdminSpinner";

const HEAD = "px-2 py-2 text-left text-xs font-medium";
const CELL = "px-2 py-2 align-middle";

export interface ShortLinksTableProps {
  rows: readonly ShortLinkRow[] | undefined;
  loading: boolean;
  searching: boolean;
  onToggle: (row: ShortLinkRow) => void;
  onEdit: (row: ShortLinkRow) => void;
  onDelete: (row: ShortLinkRow) => void;
}

async function copyShortUrl(slug: string) {
  if (await copyText(shortUrl(slug))) toast.success("Short URL copied to clipboard");
}

export function ShortLinksTable({ rows, loading, searching, onToggle, onEdit, onDelete }: ShortLinksTableProps) {
  if (loading) {
    return (
      <AdminCard className="flex items-center gap-2 text-sm">
        <AdminSpinner className="size-4" />
        Loading links…
      </AdminCard>
    );
  }
  if (!rows || rows.length === 0) {
    return (
      <AdminCard className="text-sm">
        <p style={{ color: "var(--text-sec)" }}>{searching ? "No links match your search" : "No short links yet, create one above"}</p>
      </AdminCard>
    );
  }
  return (
    <AdminCard className="overflow-x-auto">
      <table className="w-full text-sm">
        <thead style={{ color: "var(--text-ter)" }}>
          <tr>
            <th className={HEAD}>Short URL</th>
            <th className={HEAD}>Destination</th>
            <th className={HEAD}>Label</th>
            <th className={HEAD}>Clicks</th>
            <th className={HEAD}>Status</th>
            <th className={HEAD}>Created</th>
            <th className={HEAD}>
              <span className="sr-only">Actions</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {rows.map((row) => (
            <tr key={row.id} className="border-t" style={{ borderColor: "var(--border-sub)" }}>
              <td className={CELL}>
                <LabeledTooltip label="Copy short URL">
                  <button
                    type="button"
                    className="inline-flex items-center gap-1 font-mono"
                    style={{ color: "var(--text-link)" }}
                    onClick={() => void copyShortUrl(row.slug)}
                  >
                    {shortUrlLabel(row.slug)}
                    <Icon name="copy" size="xs" />
                  </button>
                </LabeledTooltip>
              </td>
              <td className={`${CELL} max-w-[320px] truncate`}>
                <a href={row.target_url} target="_blank" rel="noopener noreferrer" title={row.target_url} className="hover:underline">
                  {destinationLabel(row.target_url)}
                </a>
              </td>
              <td className={CELL}>{row.label}</td>
              <td className={`${CELL} tabular-nums`}>{row.click_count.toLocaleString()}</td>
              <td className={CELL}>
                <LabeledTooltip label={row.is_active ? "Click to disable" : "Click to enable"}>
                  <button type="button" onClick={() => onToggle(row)}>
                    <Badge tone={row.is_active ? "success" : "danger"}>{row.is_active ? "Active" : "Disabled"}</Badge>
                  </button>
                </LabeledTooltip>
              </td>
              <td className={`${CELL} whitespace-nowrap`}>{format(new Date(row.created_at), "MMM d, yyyy")}</td>
              <td className={`${CELL} whitespace-nowrap text-right`}>
                <Button variant="ghost" size="sm" aria-label={`Edit ${row.slug}`} onClick={() => onEdit(row)}>
                  <Icon name="pencil" size="sm" />
                </Button>
                <Button variant="ghost" size="sm" aria-label={`Delete ${row.slug}`} onClick={() => onDelete(row)}>
                  <Icon name="trash-2" size="sm" />
                </Button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </AdminCard>
  );
}
