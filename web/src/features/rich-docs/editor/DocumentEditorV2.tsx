// A rich document as its page shows it: the document's room, who else is in it, the banners of
// the connection, and the editing surface once the room has a document. Members carry the
// document into the rooms of its share links; guests load and store it through the guest sync.
import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo, useRef } from "react";

import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useDocumentPresence } from "@/features/collaboration/presence/data/useDocumentPresence";
import { useDocumentPresenceKeys } from "@/features/collaboration/presence/data/useDocumentPresenceKeys";
import { useProfileIdentity } from "@/features/account/identity/data/useProfileIdentity";
import { getUserIdentity } from "@/features/collaboration/model/userIdentity";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { toBrandData } from "@/features/hub/model/brandData";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { registerGuestDocumentAuth, type GuestDocumentAuth } from "@/lib/storage/guestDocumentAssets";
import { loadProjectTitle } from "../beat-board/data/boardStore";
import { useDocumentRoom } from "../data/useDocumentRoom";
import { useGuestContentSync } from "../data/useGuestContentSync";
import { useSharedContentRelay } from "../data/useSharedContentRelay";
import type { DocumentRendererProps } from "../host/documentRenderers";
import { DocumentEditorProvider } from "./components/DocumentEditorContext";
import { DocumentPresenceStack } from "./components/DocumentPresenceStack";
import { DocumentSurface, type DocumentEditorHandle } from "./components/DocumentSurface";
import { UNTITLED_DOCUMENT } from "@/features/sharing/model/documentShares";

export function OfflineEditingBanner({ backupKept }: { backupKept: boolean }) {
  return (
    <p role="status" className="rounded bg-[var(--warning)]/15 px-3 py-1.5 text-sm">
      {backupKept
        ? "Editing offline. Changes will sync when you reconnect."
        : "Editing offline. Keep this tab open until you reconnect: no backup could be saved on this device."}
    </p>
  );
}

const noContent = () => undefined;

export default function DocumentEditorV2({ document, canEdit, guest }: DocumentRendererProps) {
  const guestToken = guest?.shareToken ?? null;
  const isGuest = guestToken !== null;
  const readOnly = !canEdit;
  const { room, status, stored, localCacheFailed, persistenceError } = useDocumentRoom(document.id, canEdit, guestToken);
  const doc = room?.doc ?? null;
  const awareness = room?.provider.getAwareness() ?? null;
  const online = useOnlineStatus();
  const { user } = useAuth();

  useSharedContentRelay(isGuest ? null : doc, useDocumentPresenceKeys(document.id, !isGuest), { readOnly });
  useGuestContentSync(doc, guest, { readOnly, readContent: noContent });
  const presence = useDocumentPresence({
    documentId: document.id,
    awareness,
    roomStatus: status,
    shareToken: guestToken,
    guestSecret: guest?.guestCookieId ?? null,
  });

  const local = presence.localParticipant;
  const profile = useProfileIdentity().data;
  const identity = useMemo(
    () => (isGuest && local ? { name: local.name, color: local.color } : getUserIdentity(user, profile)),
    [isGuest, local, user, profile],
  );

  const projectId = document.project_id || null;
  const projectTitle = useQuery({
    queryKey: ["documents-editor-v2-project-title", projectId],
    queryFn: () => loadProjectTitle(projectId!, supabase),
    enabled: Boolean(projectId) && !isGuest,
  });
  const brand = useProjectBrand(isGuest ? null : projectId);
  const brandData = useMemo(() => toBrandData(brand.data), [brand.data]);

  const guestSecret = guest?.guestCookieId ?? null;
  const guestAuth = useMemo<GuestDocumentAuth | null>(
    () => (guestToken && guestSecret ? { shareToken: guestToken, guestSecret } : null),
    [guestToken, guestSecret],
  );
  // Registered while rendering too: the document's pictures may ask for addresses before effects run.
  if (guestAuth) registerGuestDocumentAuth(document.id, guestAuth);
  useEffect(() => {
    if (!guestAuth) return;
    registerGuestDocumentAuth(document.id, guestAuth);
    return () => registerGuestDocumentAuth(document.id, null);
  }, [document.id, guestAuth]);

  const handle = useRef<DocumentEditorHandle>(null);
  const { setActions } = useShareActions();
  const title = document.title || UNTITLED_DOCUMENT;
  useEffect(() => {
    if (isGuest) return;
    setActions({
      documentShareConfig: { documentId: document.id, projectId, documentTitle: title },
      exportFormats: [
        { id: "pdf", label: "Export as PDF" },
        { id: "docx", label: "Export as Word (.docx)" },
      ],
      onExportFormat: (format) => (format === "docx" ? handle.current?.exportToDocx() : handle.current?.exportToPdf()),
    });
    return () => setActions({});
  }, [isGuest, document.id, projectId, title, setActions]);

  if (persistenceError && !readOnly && online) {
    return (
      <div role="alert" className="flex flex-col gap-1 p-6">
        <p>{`Could not load collaborative document: ${persistenceError}`}</p>
        <p className="text-sm text-[var(--text-sec)]">
          Refresh the page or check your connection. If the problem continues, the project migration may not be applied yet.
        </p>
      </div>
    );
  }
  if (!room || !doc) return <p className="p-6 text-sm">Loading document…</p>;

  return (
    <DocumentEditorProvider
      value={{
        projectId,
        documentId: document.id,
        guestAuth,
      }}
    >
      <div className="flex min-h-0 flex-1 flex-col gap-2">
        {!readOnly && !isGuest && !online ? (
          <OfflineEditingBanner backupKept={!localCacheFailed} />
        ) : status === "disconnected" ? (
          <p role="status" className="rounded bg-[var(--warning)]/15 px-3 py-1.5 text-sm">
            Connection lost. Reconnecting…
          </p>
        ) : status === "connecting" ? (
          <p role="status" className="text-sm text-[var(--text-sec)]">
            Connecting…
          </p>
        ) : null}
        <DocumentSurface
          key={`${document.id}:${doc.guid}`}
          doc={doc}
          awareness={awareness}
          user={identity}
          readOnly={readOnly}
          isGuest={isGuest}
          stored={stored}
          initialContent={document.content}
          documentTitle={document.title}
          projectTitle={projectTitle.data?.trim() || "Project"}
          brandData={brandData}
          handle={handle}
          controls={<DocumentPresenceStack participants={presence.participants} />}
        />
      </div>
    </DocumentEditorProvider>
  );
}
