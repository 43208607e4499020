// Bringing what guest-document-sync returns into a guest's document: every stored update of the
// room is merged (never replacing what the guest already holds), the newest alone when the
// server sends no list.
import type * as Y from "yjs";

import { applyRemoteDocState } from "@/features/collaboration/crdt/docState";
import type { GuestSnapshot } from "./guestDocumentSync";

/** Merges the snapshot's states into the document; answers how many applied. */
export function applyGuestSnapshot(doc: Y.Doc, snapshot: GuestSnapshot): number {
  const states = snapshot.yjsStates?.length ? snapshot.yjsStates : snapshot.yjsState ? [snapshot.yjsState] : [];
  return states.filter((state) => applyRemoteDocState(doc, state)).length;
}
