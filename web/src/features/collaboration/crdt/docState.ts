// Small facts about a CRDT document's state shared by the providers and their helpers.
import * as Y from "yjs";
import { base64ToBytes } from "./base64";

/** The origin of updates that came from elsewhere; such updates are never sent on. */
export const REMOTE_ORIGIN = "remote";

/** A document that never received content encodes to at most two bytes. */
export const EMPTY_STATE_BYTES = 2;

export function isEmptyDoc(doc: Y.Doc): boolean {
  return Y.encodeStateAsUpdate(doc).length <= EMPTY_STATE_BYTES;
}

/** Applies a stored Base64 state as a remote update; false for no state or one that does not apply. */
export function applyRemoteDocState(doc: Y.Doc, state: string | null | undefined): boolean {
  if (!state) return false;
  try {
    Y.applyUpdate(doc, base64ToBytes(state), REMOTE_ORIGIN);
    return true;
  } catch {
    return false;
  }
}
