// A share guest's document kept in step with the stored document: the guest sync's snapshots are
// merged into it, and on an edit link the guest's own changes are patched back as the full state
// and the JSON content.
import { useEffect, useRef } from "react";
import * as Y from "yjs";

import { bytesToBase64 } from "@/features/collaboration/crdt/base64";
import { REMOTE_ORIGIN } from "@/features/collaboration/crdt/docState";
import type { GuestAccess } from "../host/documentRenderers";
import { applyGuestSnapshot } from "./guestDocState";
import { useGuestDocumentSync } from "./useGuestDocumentSync";

export function useGuestContentSync(
  doc: Y.Doc | null,
  guest: GuestAccess | null | undefined,
  { readOnly, readContent }: { readOnly: boolean; readContent(doc: Y.Doc): unknown },
) {
  const sync = useGuestDocumentSync(doc ? guest : null, {
    onSnapshot: (snapshot) => {
      if (doc) applyGuestSnapshot(doc, snapshot);
    },
  });
  const patch = useRef(sync.patch);
  patch.current = sync.patch;
  const guestToken = guest?.shareToken ?? null;

  useEffect(() => {
    if (!doc || !guestToken || readOnly) return;
    const onUpdate = (_update: Uint8Array, origin: unknown) => {
      if (origin === REMOTE_ORIGIN) return;
      patch.current({ yjsState: bytesToBase64(Y.encodeStateAsUpdate(doc)), content: readContent(doc) });
    };
    doc.on("update", onUpdate);
    return () => doc.off("update", onUpdate);
  }, [doc, guestToken, readOnly, readContent]);

  return sync;
}
