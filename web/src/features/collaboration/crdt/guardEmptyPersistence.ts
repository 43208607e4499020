// A document that has not received its stored content yet is empty; storing it then would write
// an empty state beside (or, in a one-row world, over) the real one. The guard holds such stores
// back until a load has succeeded, and forever after a load failed.
import type * as Y from "yjs";
import { FETCH_FAILED, type DocStatePersistence } from "./DocStatePersistence";
import { isEmptyDoc } from "./docState";

export function guardEmptyPersistence(persistence: DocStatePersistence | null, doc: Y.Doc): void {
  if (!persistence) return;
  let loadFailed = false;
  let trusted = persistence.synced;
  persistence.on("error", (error) => {
    if (error.message.includes(FETCH_FAILED)) loadFailed = true;
  });
  persistence.on("synced", () => {
    if (!loadFailed) trusted = true;
  });
  const store = persistence.storeState.bind(persistence);
  persistence.storeState = () => (trusted || !isEmptyDoc(doc) ? store() : Promise.resolve());
}
