// A beat board document as its page shows it: the board's room, its content brought in once,
// saved after the user's own changes, who else is here, and the PDF export for editors. Members
// carry the board into the rooms of its share links; guests also load and store it through the
// guest sync.
import { useCallback, useMemo, useRef } from "react";

import { Button } from "@/components/primitives/Button";
import { useProjectBrand } from "@/features/branding/data/useProjectBrand";
import { useDocumentPresenceKeys } from "@/features/collaboration/presence/data/useDocumentPresenceKeys";
import { toBrandData } from "@/features/hub/model/brandData";
import { useGuestContentSync } from "../data/useGuestContentSync";
import { useDocumentRoom } from "../data/useDocumentRoom";
import { useSharedContentRelay } from "../data/useSharedContentRelay";
import type { DocumentRendererProps } from "../host/documentRenderers";
import { BeatBoardEditor } from "./components/BeatBoardEditor";
import { LOAD_FAILED } from "./data/boardStore";
import { exportBeatBoard } from "./data/exportBeatBoard";
import { useBoardHydration } from "./data/useBoardHydration";
import { useBoardPresence } from "./data/useBoardPresence";
import { useBoardSaving } from "./data/useBoardSaving";
import { useBoardShareActions } from "./data/useBoardShareActions";
import { readBeatBoardContent } from "./model/beatBoardDoc";

// A guest arrives registered: the host passes the link and the secret the link gave this browser.
export default function BeatBoardDocument({ document, canEdit, guest }: DocumentRendererProps) {
  const guestToken = guest?.shareToken ?? null;
  const isGuest = guestToken !== null;
  const guestSecret = guest?.guestCookieId ?? null;
  const { room, status, stored } = useDocumentRoom(document.id, canEdit, guestToken);
  const doc = room?.doc ?? null;
  const saves = canEdit && !isGuest;
  const board = useRef<HTMLDivElement>(null);
  const boardElement = useCallback(() => board.current, []);
  const saveNow = useBoardSaving({ documentId: document.id, projectId: document.project_id, doc, enabled: saves, boardElement });
  useSharedContentRelay(isGuest ? null : doc, useDocumentPresenceKeys(document.id, !isGuest), { readOnly: !canEdit });
  const guestSync = useGuestContentSync(doc, guest, { readOnly: !canEdit, readContent: readBeatBoardContent });
  const { hydrated, loadError, retry } = useBoardHydration({
    documentId: document.id,
    doc,
    canEdit,
    isGuest,
    stored,
    guestSnapshot: guestSync.snapshot,
    onSeeded: saveNow,
  });
  const presence = useBoardPresence({
    documentId: document.id,
    doc,
    awareness: room?.provider.getAwareness() ?? null,
    status,
    guest: guestToken ? { token: guestToken, secret: guestSecret } : null,
  });
  const brand = useProjectBrand(isGuest ? null : document.project_id);
  // Kept between renders: the share actions are set in an effect over it.
  const brandData = useMemo(() => toBrandData(brand.data), [brand.data]);
  useBoardShareActions({
    enabled: !isGuest,
    documentId: document.id,
    projectId: document.project_id,
    title: document.title,
    doc,
    canEdit,
    brandData,
  });

  if (!room || !doc) return <p className="p-6 text-sm">Loading board…</p>;
  if (loadError) {
    return (
      <div className="flex flex-col items-center gap-3 p-6" role="alert">
        <p>{LOAD_FAILED}</p>
        <Button onClick={retry}>Retry</Button>
      </div>
    );
  }
  if (!hydrated) return <p className="p-6 text-sm">Loading...</p>;

  return (
    <div ref={board}>
      <BeatBoardEditor
        key={`${document.id}:${doc.guid}`}
        documentId={document.id}
        doc={doc}
        readOnly={!canEdit}
        peers={presence.peers}
        focusColors={presence.focusColors}
        publishFocus={presence.publishFocus}
        {...(saves
          ? {
              onExport: (beats) =>
                void exportBeatBoard({
                  documentTitle: document.title,
                  projectId: document.project_id,
                  beats,
                  orientation: "portrait",
                  brandData,
                }),
            }
          : {})}
      />
    </div>
  );
}
