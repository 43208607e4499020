// One guest link in the document links list: document, kind, permission, status, guests and
// the link's actions.
import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "@/components/primitives/Select";
import { PERMISSION_LABELS, type SharePermission } from "@/features/collaboration/share/model/shareLink";
import { openExternal } from "@/lib/desktop/externalLinks";
import { documentShareStatus, documentTypeLabel, type DocumentShareRow } from "../model/documentShares";
import { LinkCopyButton } from "./LinkCopyButton";

export const DOCUMENT_LINKS_TEMPLATE = "36px minmax(160px,1.3fr) minmax(90px,0.7fr) 128px 96px 72px 128px";

export interface DocumentShareRowActions {
  canEdit: boolean;
  busy: boolean;
  onPermission: (share: DocumentShareRow, permission: SharePermission) => void;
  onGuests: (share: DocumentShareRow) => void;
  onRevoke: (share: DocumentShareRow) => void;
  onReactivate: (share: DocumentShareRow) => void;
}

export function DocumentShareRowView({ share, actions }: { share: DocumentShareRow; actions: DocumentShareRowActions }) {
  const status = documentShareStatus(share);
  const { canEdit, busy } = actions;
  const permission =
    canEdit && share.isActive ? (
      <Select value={share.permission} disabled={busy} onValueChange={(next) => actions.onPermission(share, next as SharePermission)}>
        <SelectTrigger aria-label="Guest permission" style={{ height: 28 }}>
          <SelectValue />
        </SelectTrigger>
        <SelectContent>
          <SelectItem value="edit">Can edit</SelectItem>
          <SelectItem value="view">View only</SelectItem>
        </SelectContent>
      </Select>
    ) : (
      <span>{PERMISSION_LABELS[share.permission]}</span>
    );
  const linkActions = share.isActive ? (
    <>
      <Button size="icon-circle" variant="ghost" aria-label="Open link" title="Open link" onClick={() => openExternal(share.url)}>
        <Icon name="external-link" size="sm" />
      </Button>
      <LinkCopyButton url={share.url} />
      {canEdit ? (
        <Button
          size="icon-circle"
          variant="ghost"
          aria-label="Revoke link"
          title="Revoke link"
          disabled={busy}
          onClick={() => actions.onRevoke(share)}
        >
          <Icon name="x" size="sm" />
        </Button>
      ) : null}
    </>
  ) : canEdit ? (
    <Button
      size="sm"
      variant="ghost"
      leadingIcon={<Icon name="rotate-cw" size="sm" />}
      disabled={busy}
      onClick={() => actions.onReactivate(share)}
    >
      Reactivate
    </Button>
  ) : null;
  return (
    <ListRow
      template={DOCUMENT_LINKS_TEMPLATE}
      style={{ height: 44, opacity: share.isActive ? 1 : 0.6 }}
      leading={<Icon name="file-text" size="sm" />}
      primary={<span title={share.url}>{share.documentTitle}</span>}
      cells={[
        <span key="type">{documentTypeLabel(share.documentType)}</span>,
        permission,
        <Badge key="status" tone={status.tone} dot>
          {status.label}
        </Badge>,
        <Button
          key="guests"
          size="sm"
          variant="ghost"
          aria-label={`Guests (${share.guests.length})`}
          onClick={() => actions.onGuests(share)}
        >
          <Icon name="users" size="sm" />
          {share.guests.length}
        </Button>,
        <div key="actions" className="rk-row-actions flex items-center justify-end" style={{ gap: 2 }}>
          {linkActions}
        </div>,
      ]}
    />
  );
}
