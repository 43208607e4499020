// What removing a deleted document's stored files achieved.
export interface PurgeFailure {
  bucket: string;
  prefix: string;
  stage: "list" | "remove" | "verify";
  message: string;
}

export interface StoragePurge {
  targets: { bucket: string; prefix: string }[];
  attempted: number;
  removed: number;
  failures: PurgeFailure[];
  survivors: { bucket: string; path: string }[];
}

export function emptyPurge(targets: StoragePurge["targets"]): StoragePurge {
  return { targets, attempted: 0, removed: 0, failures: [], survivors: [] };
}

export function leftoverCount(purge: StoragePurge): number {
  return purge.failures.length + purge.survivors.length;
}

// The warning for a deletion whose files were not all removed; null when they were.
export function leftoverWarning(purge: StoragePurge): string | null {
  const count = leftoverCount(purge);
  if (count === 0) return null;
  return `Document deleted, but ${count} stored ${count === 1 ? "file" : "files"} could not be removed.`;
}

// After several documents went at once.
export function leftoversOfManyWarning(count: number): string | null {
  if (count === 0) return null;
  return `${count} stored ${count === 1 ? "file" : "files"} of the deleted documents could not be removed.`;
}

// The stored files of a document: its project folder, then its creator's workspace folder.
export function documentStoragePrefixes(documentId: string, projectId: string | null, createdBy: string | null): string[] {
  const prefixes: string[] = [];
  if (projectId) prefixes.push(`project/${projectId}/documents/${documentId}/`);
  if (createdBy) prefixes.push(`workspace/${createdBy}/documents/${documentId}/`);
  return prefixes;
}

// The sync worker's answer to a purge, added to the outcome.
export function addWorkerAnswer(purge: StoragePurge, prefix: string, answer: unknown): void {
  const body = answer as { attempted?: unknown; removed?: unknown; survivors?: unknown; errors?: unknown; truncated?: unknown } | null;
  if (!body || typeof body !== "object") {
    purge.failures.push({ bucket: "r2", prefix, stage: "verify", message: "unreadable purge response: not an object" });
    return;
  }
  purge.attempted += typeof body.attempted === "number" ? body.attempted : 0;
  purge.removed += typeof body.removed === "number" ? body.removed : 0;
  for (const path of Array.isArray(body.survivors) ? body.survivors : []) purge.survivors.push({ bucket: "r2", path: String(path) });
  for (const error of Array.isArray(body.errors) ? body.errors : []) {
    purge.failures.push({ bucket: "r2", prefix, stage: "remove", message: typeof error === "string" ? error : JSON.stringify(error) });
  }
  if (body.truncated === true) {
    purge.failures.push({ bucket: "r2", prefix, stage: "list", message: "worker stopped at its page guard; prefix not fully enumerated" });
  }
}
