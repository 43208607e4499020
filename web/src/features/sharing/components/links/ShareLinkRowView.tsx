// One public link in a surface's table: selection, title, status, scope, address, history and
// the link's actions.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { openExternal } from "@/lib/desktop/externalLinks";
import { SHARE_SURFACE_INFO, shareRowHistory, shownUrl, type ShareDashboardRow } from "../../model/shareLinks";
import { LinkCopyButton } from "../LinkCopyButton";

export const SHARE_LINKS_TEMPLATE = "36px minmax(170px,1.3fr) 92px minmax(120px,0.9fr) minmax(150px,1.1fr) minmax(140px,1fr) 152px";

export interface ShareLinkRowActions {
  canEdit: boolean;
  busy: boolean;
  selecting: boolean;
  creatorName: (id: string) => string | null;
  onSelect: (row: ShareDashboardRow, selected: boolean) => void;
  onUpdate: (row: ShareDashboardRow) => void;
  onRevoke: (row: ShareDashboardRow) => void;
  onRecreate: (row: ShareDashboardRow) => void;
  /** The page where a link that is not refreshed in place is updated; null when there is none. */
  sourcePath: (row: ShareDashboardRow) => string | null;
  onOpenSource: (path: string) => void;
}

function RowActions({ row, actions }: { row: ShareDashboardRow; actions: ShareLinkRowActions }) {
  const { canEdit, busy } = actions;
  const info = SHARE_SURFACE_INFO[row.type];
  const source = info.refreshable ? null : actions.sourcePath(row);
  if (!row.isActive) {
    if (!canEdit) return null;
    // A schedule link freezes the schedule, so a new one is made where the schedule is.
    if (row.type === "schedule") {
      const schedulePath = actions.sourcePath(row);
      return schedulePath ? (
        <Button
          size="sm"
          variant="ghost"
          aria-label="Recreate from the Schedule page"
          title="Recreate from the Schedule page"
          onClick={() => actions.onOpenSource(schedulePath)}
        >
          <Icon name="arrow-up-right" size="sm" />
        </Button>
      ) : null;
    }
    return (
      <Button size="sm" variant="ghost" disabled={busy} onClick={() => actions.onRecreate(row)}>
        Recreate
      </Button>
    );
  }
  return (
    <>
      {canEdit && source && info.updateHint ? (
        <Button
          size="icon-circle"
          variant="ghost"
          aria-label={info.updateHint}
          title={info.updateHint}
          onClick={() => actions.onOpenSource(source)}
        >
          <Icon name="arrow-up-right" size="sm" />
        </Button>
      ) : null}
      {canEdit && info.refreshable ? (
        <Button
          size="icon-circle"
          variant="ghost"
          aria-label="Update to latest"
          title="Update to latest"
          disabled={busy}
          onClick={() => actions.onUpdate(row)}
        >
          <Icon name={busy ? "loader-circle" : "rotate-cw"} size="sm" className={busy ? "animate-spin" : undefined} />
        </Button>
      ) : null}
      <Button size="icon-circle" variant="ghost" aria-label="Open link" title="Open link" onClick={() => openExternal(row.url)}>
        <Icon name="external-link" size="sm" />
      </Button>
      <LinkCopyButton url={row.url} />
      {canEdit ? (
        <Button
          size="icon-circle"
          variant="ghost"
          aria-label="Revoke link"
          title="Revoke link"
          disabled={busy}
          onClick={() => actions.onRevoke(row)}
        >
          <Icon name="x" size="sm" />
        </Button>
      ) : null}
    </>
  );
}

export function ShareLinkRowView({ row, selected, actions }: { row: ShareDashboardRow; selected: boolean; actions: ShareLinkRowActions }) {
  // The checkbox and actions show on hover and focus, and stay while anything is selected or busy.
  const pinned = selected || actions.selecting || actions.busy;
  return (
    <ListRow
      template={SHARE_LINKS_TEMPLATE}
      className="group"
      style={{ height: 44, opacity: row.isActive ? 1 : 0.6 }}
      leading={
        actions.canEdit ? (
          <span
            className={pinned ? undefined : "opacity-0 group-hover:opacity-100 group-focus-within:opacity-100 pointer-coarse:opacity-100"}
          >
            <Checkbox
              aria-label={`Select ${row.title}`}
              checked={selected}
              onCheckedChange={(checked) => actions.onSelect(row, checked === true)}
            />
          </span>
        ) : null
      }
      primary={<span className="truncate">{row.title}</span>}
      cells={[
        <Badge key="status" tone={row.isActive ? "success" : "neutral"} dot>
          {row.isActive ? "Active" : "Revoked"}
        </Badge>,
        <span key="scope" className="truncate">
          {row.scopeSummary}
        </span>,
        <span key="url" className="truncate font-mono" title={row.url} style={{ fontSize: 12 }}>
          {shownUrl(row.url)}
        </span>,
        <span key="history" className="truncate" style={{ fontSize: 12, color: "var(--text-ter)" }}>
          {shareRowHistory(row, actions.creatorName)}
        </span>,
        <div
          key="actions"
          className={`flex items-center justify-end ${pinned ? "" : "opacity-0 group-hover:opacity-100 group-focus-within:opacity-100 pointer-coarse:opacity-100"}`}
          style={{ gap: 2 }}
        >
          <RowActions row={row} actions={actions} />
        </div>,
      ]}
    />
  );
}
