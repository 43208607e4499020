// Object paths in the assets bucket. Every upload gets a fresh name, so nothing is overwritten.
export function safeFileName(name: string): string {
  return name.replace(/[^A-Za-z0-9.-]/g, "_");
}

/** Everything from the last dot, lower-cased; empty without a dot. */
export function fileExtension(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot).toLowerCase();
}

export function extensionForMime(mime: string): string {
  const type = (mime.split(";")[0] ?? "").trim().toLowerCase();
  const [major, subtype = ""] = type.split("/");
  if (major !== "image" && major !== "video" && major !== "audio") return "bin";
  const named: Record<string, string> = {
    "image/jpeg": "jpg",
    "image/svg+xml": "svg",
    "audio/mpeg": "mp3",
    "audio/mp4": "m4a",
    "audio/x-m4a": "m4a",
    "audio/x-wav": "wav",
  };
  return named[type] ?? (subtype.replace(/[^a-z0-9]/g, "") || "bin");
}

export interface UploadStamp {
  ms: number;
  uuid: string;
}

export const newStamp = (): UploadStamp => ({ ms: Date.now(), uuid: crypto.randomUUID() });

/** The folder that holds everything of one document; deleting the document removes it. */
export function documentPrefix(owner: { projectId: string } | { userId: string }, documentId: string): string {
  return "projectId" in owner
    ? `project/${owner.projectId}/documents/${documentId}/`
    : `workspace/${owner.userId}/documents/${documentId}/`;
}

export function documentUploadPath(
  owner: { projectId: string } | { userId: string },
  documentId: string,
  fileName: string,
  stamp: UploadStamp,
): string {
  return `${documentPrefix(owner, documentId)}uploads/${stamp.ms}-${stamp.uuid}-${safeFileName(fileName)}`;
}

export function documentThumbnailPath(
  owner: { projectId: string } | { userId: string },
  documentId: string,
  extension: string,
  stamp: UploadStamp,
): string {
  const folder = "projectId" in owner ? "uploads/" : "";
  return `${documentPrefix(owner, documentId)}${folder}thumb-${stamp.ms}-${stamp.uuid}.${extension}`;
}
