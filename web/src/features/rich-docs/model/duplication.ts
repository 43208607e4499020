// Which documents the hub offers to duplicate.
import type { DocumentRow } from "./documentRecords";

// Whether duplicating a document copies what it really holds. A canvas lives in its sync room
// and a file document in its stored file, neither of which a copy of the row carries, so those
// are not offered for duplication.
export function canDuplicate(document: Pick<DocumentRow, "type" | "script_id">): boolean {
  if (document.type === "script") return document.script_id !== null;
  return document.type === "richdoc" || document.type === "beatboard";
}
