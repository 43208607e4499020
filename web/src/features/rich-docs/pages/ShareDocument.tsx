// A share guest's page of the shared document ("/share/doc/:token/canvas"), inside the guest
// frame: the document's editor in guest mode, read-only on a view link, until the owner revokes
// the link (announced, or found when the canvas room refuses the guest). A browser that never
// joined this link is sent to its landing page first.
import { useEffect, useState } from "react";
import { Link, Navigate, useNavigate, useParams } from "react-router-dom";

import { Logo } from "@/components/icons/Logo";
import { HelpAssistantPanel } from "@/features/collaboration/assistant/components/HelpAssistantPanel";
import { GuestShell, useGuestShell } from "@/features/collaboration/share/components/GuestShell";
import { getGuestRowId, getGuestSecret } from "@/features/collaboration/share/data/guestIdentity";
import { useShareLinkValidation } from "@/features/collaboration/share/data/useShareLinkValidation";
import { useShareNoticeListener } from "@/features/collaboration/share/data/useShareNoticeListener";
import type { SharePermission } from "@/features/collaboration/share/model/shareLink";
import type { ShareLinkDocumentInfo } from "@/features/collaboration/share/data/shareLinkFunction";
import { guestLandingPath } from "@/features/collaboration/share/model/shareUrls";
import { publicClient } from "@/lib/backend/publicClient";

import { GuestSpinner } from "../components/GuestSpinner";
import { useGuestDocumentSync } from "../data/useGuestDocumentSync";
import { DocumentHost } from "../host/DocumentHost";
import type { GuestAccess } from "../host/documentRenderers";
import type { DocumentRow } from "../model/documentRecords";
import { createOwnSentence } from "../model/guestShare";

export default function ShareDocument() {
  const { token = "" } = useParams<{ token: string }>();
  const secret = getGuestSecret(token);
  if (!secret) return <Navigate to={guestLandingPath(token)} replace />;
  return (
    // A guest has no account to file a ticket from, so "Contact support" only closes the panel.
    <GuestShell token={token} renderHelp={(close) => <HelpAssistantPanel open onClose={close} onContactSupport={close} />}>
      <GuestDocument token={token} secret={secret} />
    </GuestShell>
  );
}

function RevokedScreen({ title }: { title: string | null }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-4 p-6 text-center" data-testid="share-revoked">
      <Logo variant="icon" className="h-10 w-10" />
      <p>Access to {title ? <strong>"{title}"</strong> : "this document"} has been revoked by the owner.</p>
      <hr className="w-48 border-[var(--border)]" />
      <p className="text-sm text-[var(--text-sec)]">
        {createOwnSentence()}
        <br />
        It's free.
      </p>
      <Link to="/signin" className="rounded-full bg-[var(--accent)] px-4 py-2 text-sm font-medium text-white">
        Sign Up →
      </Link>
    </div>
  );
}

function NotSharedHere({ what, detail }: { what: string; detail: string }) {
  return (
    <div className="flex h-full flex-col items-center justify-center gap-2 p-6 text-center">
      <p className="font-medium">This {what} is not shared through this link.</p>
      <p className="max-w-md text-sm text-[var(--text-sec)]">{detail}</p>
    </div>
  );
}

// The document as the guest's editor takes it: the link tells its id, type, title and project,
// the guest sync its saved content where the page shows that.
function sharedDocumentRow(info: ShareLinkDocumentInfo, content: unknown): DocumentRow {
  return {
    ...(content === undefined ? {} : { content }),
    id: info.documentId,
    project_id: info.projectId,
    folder_id: null,
    type: info.documentType || "whiteboard",
    title: info.documentTitle,
    thumb_path: null,
    is_pinned: false,
    script_id: null,
    created_at: "",
    updated_at: "",
  };
}

function GuestDocument({ token, secret }: { token: string; secret: string }) {
  const navigate = useNavigate();
  const { setDocTitle } = useGuestShell();
  const validation = useShareLinkValidation(token, publicClient);
  const [revoked, setRevoked] = useState(false);
  const [changedPermission, setChangedPermission] = useState<SharePermission | null>(null);
  const [lastTitle, setLastTitle] = useState<string | null>(null);
  const info = validation.documentInfo;
  const rowId = getGuestRowId(token);
  const guest: GuestAccess = {
    shareToken: token,
    guestCookieId: secret,
    ...(rowId ? { guestId: rowId } : {}),
    onRefused: () => setRevoked(true),
  };
  // Until rich documents are edited here, their guests read the saved content the guest sync polls.
  const savedContent = useGuestDocumentSync(info?.documentType === "richdoc" && !revoked ? guest : null).snapshot?.content;

  useEffect(() => {
    if (info?.documentTitle) setLastTitle(info.documentTitle);
  }, [info?.documentTitle]);
  useEffect(() => setDocTitle(lastTitle ?? ""), [lastTitle, setDocTitle]);
  useShareNoticeListener(token, {
    onRevoked: (title) => {
      if (title) setLastTitle(title);
      setRevoked(true);
    },
    onPermissionChanged: setChangedPermission,
  });

  if (validation.isLoading) return <GuestSpinner label="Checking the link…" />;
  if (revoked || !info) return <RevokedScreen title={lastTitle} />;

  const readOnly = (changedPermission ?? info.permission) === "view";
  const document = sharedDocumentRow(info, savedContent);
  if (document.type === "script") {
    return (
      <NotSharedHere
        what="script"
        detail="Scripts are shared from the Share panel inside the script itself, which produces a read-only screenplay link."
      />
    );
  }
  if (document.type === "markup") {
    return (
      <NotSharedHere
        what="markup"
        detail="Markup stays inside the project it belongs to. Ask a collaborator to add you to the project, or to send you a PDF export."
      />
    );
  }
  return <DocumentHost document={document} canEdit={!readOnly} guest={guest} onBack={() => navigate(guestLandingPath(token))} />;
}
