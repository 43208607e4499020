// Deleting the hub's selection: every selected document at once, then one notice and one
// activity entry for them all.
import { toast } from "sonner";

import { logProjectActivity } from "@/lib/backend/projectActivity";

import type { DocumentRow } from "../model/documentRecords";
import { countLabel } from "../model/documentSelection";
import { leftoversOfManyWarning } from "../model/purgeOutcome";
import { deleteDocument } from "./documents";

const NAMES_LOGGED = 20;
const titleOf = (document: DocumentRow) => document.title || "Untitled";

export async function deleteSelectedDocuments(projectId: string, documents: readonly DocumentRow[]): Promise<boolean> {
  let leftovers: number;
  try {
    const deleted = await Promise.all(documents.map((document) => deleteDocument(document.id)));
    leftovers = deleted.reduce((sum, one) => sum + one.leftovers, 0);
  } catch {
    toast.error("Could not delete selected documents.");
    return false;
  }
  const count = documents.length;
  toast.success(`${countLabel(count, "document")} deleted.`);
  const warning = leftoversOfManyWarning(leftovers);
  if (warning) toast.warning(warning);
  logProjectActivity({
    projectId,
    surface: "docs",
    action: "document_deleted",
    targetType: "document",
    targetLabel: count === 1 && documents[0] ? titleOf(documents[0]) : `${count} documents`,
    metadata: { count, names: documents.slice(0, NAMES_LOGGED).map(titleOf) },
  });
  return true;
}
