// The "Document shares" tab: editors share a document by a guest link; everyone who may open the
// dashboard sees the project's document links with their permission, status and guests.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { ConfirmDialog } from "@/components/primitives/ConfirmDialog";
import { Button } from "@/components/primitives/Button";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { useProjectDocumentShares } from "../data/useProjectDocumentShares";
import { liveLinkCount, type DocumentShareRow } from "../model/documentShares";
import { DashboardNote, DashboardSection, DashboardSpinner } from "./DashboardSection";
import { DocumentShareForm } from "./DocumentShareForm";
import { DOCUMENT_LINKS_TEMPLATE, DocumentShareRowView, type DocumentShareRowActions } from "./DocumentShareRowView";
import { GuestDrawer } from "./GuestDrawer";

function ShareDocumentCard({ onStart }: { onStart: () => void }) {
  return (
    <div className="flex flex-col" style={{ border: "1px solid var(--border)", borderRadius: 10, padding: 14, gap: 8, maxWidth: 360 }}>
      <div className="flex items-center" style={{ gap: 8, fontWeight: 600, fontSize: 13 }}>
        <Icon name="file-text" size="sm" />
        Document
      </div>
      <p style={{ margin: 0, fontSize: 12, color: "var(--text-ter)" }}>
        One document, shared by link. View only or editable, with a guest list you control.
      </p>
      <div>
        <Button size="sm" onClick={onStart}>
          Create link
        </Button>
      </div>
    </div>
  );
}

function RevokeDocumentLinkDialog({
  share,
  onConfirm,
  onClose,
}: {
  share: DocumentShareRow | null;
  onConfirm: () => void;
  onClose: () => void;
}) {
  return (
    <ConfirmDialog
      open={share !== null}
      title="Revoke this document link?"
      description={`Guests on “${share?.documentTitle ?? ""}” lose access immediately. You can reactivate the link later.`}
      confirmLabel="Revoke link"
      onConfirm={onConfirm}
      onClose={onClose}
    />
  );
}

export function DocumentSharesTab({ projectId, canEdit }: { projectId: string; canEdit: boolean }) {
  const shares = useProjectDocumentShares(projectId);
  const [formOpen, setFormOpen] = useState(false);
  const [guestsOf, setGuestsOf] = useState<string | null>(null);
  const [revoking, setRevoking] = useState<DocumentShareRow | null>(null);
  const actions: DocumentShareRowActions = {
    canEdit,
    busy: shares.isBusy,
    onPermission: (share, permission) => shares.setPermission.mutate({ share, permission }),
    onGuests: (share) => setGuestsOf(share.id),
    onRevoke: setRevoking,
    onReactivate: (share) => shares.reactivate.mutate(share),
  };
  const total = shares.shares.length;
  // The drawer follows the list, so a removed guest leaves it at once.
  const guestShare = shares.shares.find((share) => share.id === guestsOf) ?? null;
  return (
    <div className="flex flex-col" style={{ gap: 24 }}>
      {canEdit ? (
        <DashboardSection title="Share a document" detail="A guest link into one document, view only or editable">
          {formOpen ? (
            <DocumentShareForm projectId={projectId} createLink={shares.createLink} onClose={() => setFormOpen(false)} />
          ) : (
            <ShareDocumentCard onStart={() => setFormOpen(true)} />
          )}
        </DashboardSection>
      ) : null}
      <DashboardSection title="Document links" detail={total > 0 ? `${liveLinkCount(shares.shares)} active of ${total}` : null}>
        {shares.isLoading ? (
          <DashboardSpinner label="Loading document links" />
        ) : total === 0 ? (
          <DashboardNote>No document links yet. Share one above and it lands here with its permission and guest list.</DashboardNote>
        ) : (
          <div role="table" aria-label="Document links">
            <ListRow.Header
              template={DOCUMENT_LINKS_TEMPLATE}
              primaryLabel="Document"
              columns={[
                { key: "type", label: "Type" },
                { key: "permission", label: "Permission" },
                { key: "status", label: "Status" },
                { key: "guests", label: "Guests" },
                { key: "actions", label: "" },
              ]}
            />
            {shares.shares.map((share) => (
              <DocumentShareRowView key={share.id} share={share} actions={actions} />
            ))}
          </div>
        )}
      </DashboardSection>
      <GuestDrawer
        share={guestShare}
        canEdit={canEdit}
        busy={shares.isBusy}
        onRemove={(guest, share) => shares.removeGuest.mutate({ guest, share })}
        onClose={() => setGuestsOf(null)}
      />
      <RevokeDocumentLinkDialog
        share={revoking}
        onClose={() => setRevoking(null)}
        onConfirm={() => {
          if (revoking) shares.revoke.mutate(revoking);
          setRevoking(null);
        }}
      />
    </div>
  );
}
