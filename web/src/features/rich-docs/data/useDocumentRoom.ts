// The collaborative room of one open beat board or rich document: members join "richdoc:<id>"
// with the stored state, share guests the content room of their link. The room lives as long as
// the document is open.
import { useEffect, useState } from "react";

import { STORE_FAILED } from "@/features/collaboration/crdt/DocStatePersistence";
import { openDocRoom, type DocRoom } from "@/features/collaboration/crdt/openDocRoom";
import type { ProviderStatus } from "@/features/collaboration/crdt/RealtimeDocProvider";
import { DOCUMENT_STATE_TABLE } from "@/features/collaboration/crdt/storedStates";
import { useSha256Hex } from "@/features/collaboration/presence/data/useSha256Hex";
import { isBackendUnavailableError, isNetworkLikeError } from "@/lib/backend/networkErrors";
import { publicClient } from "@/lib/backend/publicClient";
import { hasIndexedDbFailed, onIndexedDbRejection } from "@/lib/offline/indexedDbRejections";
import { boardRoom } from "../beat-board/data/boardStore";

export interface DocumentRoomState {
  room: DocRoom | null;
  status: ProviderStatus;
  /** The stored state has been loaded into the document (always true without a store). */
  stored: boolean;
  /** An editor's copy in the browser database could not be kept (none, failed to open, or rejected). */
  localCacheFailed: boolean;
  /** Why the stored document could not be loaded or kept; null while nothing failed for good. */
  persistenceError: string | null;
}

// A store the backend could not take for now (no network, or a backend or database failing over)
// is the connection's business, which its banner shows: the whole state goes out again with the
// next change or when the editor leaves. A load that failed, or a store that was refused, is not.
function isLastingPersistenceError(error: Error): boolean {
  if (isNetworkLikeError(error)) return false;
  return !(error.message.startsWith(STORE_FAILED) && isBackendUnavailableError(error));
}

const CLOSED: DocumentRoomState = {
  room: null,
  status: "connecting",
  stored: false,
  localCacheFailed: false,
  persistenceError: null,
};

export function useDocumentRoom(documentId: string, canEdit: boolean, guestToken: string | null): DocumentRoomState {
  const shareKey = useSha256Hex(guestToken);
  const roomName = guestToken === null ? boardRoom(documentId) : shareKey ? `sharedoc:${shareKey}` : null;
  const [state, setState] = useState<DocumentRoomState>(CLOSED);

  useEffect(() => {
    if (roomName === null) return;
    const room = openDocRoom({
      room: roomName,
      canEdit,
      awareness: true,
      persistenceTable: guestToken === null ? DOCUMENT_STATE_TABLE : null,
      ...(guestToken === null ? {} : { client: publicClient }),
    });
    const { provider, persistence } = room;
    // Only editors keep a local copy, so only they can lose it.
    let localCacheFailed = canEdit && guestToken === null && hasIndexedDbFailed();
    let persistenceError: string | null = null;
    let open = true;
    const update = () =>
      setState({
        room,
        status: provider.getStatus(),
        stored: persistence === null || persistence.synced,
        localCacheFailed,
        persistenceError,
      });
    const cacheFailed = () => {
      if (!open || localCacheFailed) return;
      localCacheFailed = true;
      update();
    };
    const persistenceFailed = (error: Error) => {
      if (!open || !isLastingPersistenceError(error)) return;
      persistenceError = error.message;
      update();
    };
    update();
    provider.on("status", update);
    persistence?.on("synced", update);
    persistence?.on("error", persistenceFailed);
    const stopListening = canEdit && guestToken === null ? onIndexedDbRejection(cacheFailed) : () => undefined;
    if (canEdit && guestToken === null) void room.localCopyOpened.then((opened) => opened || cacheFailed());
    return () => {
      open = false;
      stopListening();
      provider.off("status", update);
      persistence?.off("synced", update);
      persistence?.off("error", persistenceFailed);
      room.destroy();
      setState(CLOSED);
    };
  }, [roomName, canEdit, guestToken]);

  return state;
}
