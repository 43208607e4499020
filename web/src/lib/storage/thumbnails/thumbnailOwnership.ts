// The document row's thumb_path can be written by any editor, so it is only trusted as "the old
// thumbnail to delete" when it lies inside that document's own folder of the assets bucket.
export function isOwnDocumentObject(path: string, projectId: string | null, documentId: string): boolean {
  const segments = path.split("/");
  if (segments.some((s) => s === "" || s === "." || s === "..")) return false;
  if (projectId) {
    const [root, project, documents, document] = segments;
    return segments.length > 4 && root === "project" && project === projectId && documents === "documents" && document === documentId;
  }
  const [root, , documents, document] = segments;
  return segments.length > 4 && root === "workspace" && documents === "documents" && document === documentId;
}
