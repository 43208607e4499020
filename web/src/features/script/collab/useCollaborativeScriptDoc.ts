// Opens a script's collaborative room for the editor: the shared document on "script:<id>", its
// stored state (editors only), the local copy, and how the channel and the stores stand.
import { useEffect, useState } from "react";
import type * as Y from "yjs";

import { FETCH_FAILED } from "@/features/collaboration/crdt/DocStatePersistence";
import { openDocRoom } from "@/features/collaboration/crdt/openDocRoom";
import type { ProviderStatus, RealtimeDocProvider } from "@/features/collaboration/crdt/RealtimeDocProvider";
import { SCRIPT_STATE_TABLE } from "@/features/collaboration/crdt/storedStates";
import { isNetworkLikeError } from "@/lib/backend/networkErrors";
import type { ScriptDocSource } from "../editor/scriptDocSource";

export interface CollaborativeScriptDoc {
  doc: Y.Doc;
  provider: RealtimeDocProvider;
  persistenceError: string | null;
  localLoaded: boolean;
  /** The stored state has been loaded, or there is no store. */
  storeLoaded: boolean;
  status: ProviderStatus;
}

export function scriptRoom(scriptId: string): string {
  return `script:${scriptId}`;
}

export function useCollaborativeScriptDoc(
  scriptId: string | null | undefined,
  { readOnly }: { readOnly: boolean },
): CollaborativeScriptDoc | null {
  const [state, setState] = useState<CollaborativeScriptDoc | null>(null);

  useEffect(() => {
    if (!scriptId) return;
    const room = openDocRoom({ room: scriptRoom(scriptId), canEdit: !readOnly, persistenceTable: SCRIPT_STATE_TABLE, awareness: true });
    const { doc, provider, persistence } = room;
    let current: CollaborativeScriptDoc = {
      doc,
      provider,
      persistenceError: null,
      localLoaded: false,
      storeLoaded: persistence === null || persistence.synced,
      status: provider.getStatus(),
    };
    const update = (change: Partial<CollaborativeScriptDoc>) => {
      current = { ...current, ...change };
      setState(current);
    };
    update({});

    const onStatus = (status: ProviderStatus) => update({ status });
    // A network failure is the connection's business (the banner says so); the store retries
    // once the browser is back online.
    const onStoreError = (error: Error) => {
      if (!isNetworkLikeError(error)) update({ persistenceError: error.message });
    };
    const onProviderError = (error: Error) => {
      if (error.message.includes(FETCH_FAILED)) onStoreError(error);
    };
    const onSynced = () => update({ storeLoaded: true });
    const onOnline = () => update({ persistenceError: null });
    provider.on("status", onStatus);
    provider.on("error", onProviderError);
    persistence?.on("error", onStoreError);
    persistence?.on("synced", onSynced);
    if (!readOnly) window.addEventListener("online", onOnline);
    let open = true;
    void room.localLoaded.then(() => {
      if (open) update({ localLoaded: true });
    });

    return () => {
      open = false;
      provider.off("status", onStatus);
      provider.off("error", onProviderError);
      persistence?.off("error", onStoreError);
      persistence?.off("synced", onSynced);
      window.removeEventListener("online", onOnline);
      try {
        room.destroy();
      } catch {
        // A provider that fails to shut down leaves nothing this page still uses.
      }
      setState(null);
    };
  }, [scriptId, readOnly]);

  return state;
}

/** What the editor reads of the room; a store error stands in place of the document. */
export function scriptDocSource(room: CollaborativeScriptDoc | null): ScriptDocSource {
  if (!room) return { doc: null, awareness: null, status: "connecting", persistenceError: null, contentReady: false };
  return {
    doc: room.persistenceError ? null : room.doc,
    awareness: room.provider.getAwareness(),
    status: room.status,
    persistenceError: room.persistenceError,
    contentReady: room.storeLoaded && room.localLoaded,
  };
}
