// Removes everything a deleted document left in storage and on the sync worker, recording what
// could not be removed instead of failing.
import { supabase } from "@/lib/backend/supabase";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";

import { addWorkerAnswer, type StoragePurge } from "../model/purgeOutcome";

const PAGE = 1000;
const MAX_PAGES = 1000;
export const DOCUMENT_PURGE_TIMEOUT_MS = 15_000;

interface Listed {
  files: string[];
  folders: string[];
}

async function listAll(bucket: string, prefix: string): Promise<Listed | { error: string; stage: "list" }> {
  const files: string[] = [];
  const folders: string[] = [];
  const folder = prefix.replace(/\/$/, "");
  for (let page = 0; page <= MAX_PAGES; page++) {
    const { data, error } = await supabase.storage
      .from(bucket)
      .list(folder, { limit: PAGE, offset: page * PAGE, sortBy: { column: "name", order: "asc" } });
    if (error) return { error: error.message, stage: "list" };
    if (page === MAX_PAGES) {
      if (data.length > 0) return { error: "listing stopped at the 1000 page guard; prefix not fully enumerated", stage: "list" };
      break;
    }
    for (const entry of data) (entry.id === null ? folders : files).push(`${folder}/${entry.name}`);
    if (data.length < PAGE) break;
  }
  return { files, folders };
}

export async function purgeStoragePrefix(bucket: string, prefix: string, outcome: StoragePurge): Promise<void> {
  const listed = await listAll(bucket, prefix);
  if ("error" in listed) {
    outcome.failures.push({ bucket, prefix, stage: "list", message: listed.error });
    return;
  }
  for (let at = 0; at < listed.files.length; at += PAGE) {
    const batch = listed.files.slice(at, at + PAGE);
    outcome.attempted += batch.length;
    const { data, error } = await supabase.storage.from(bucket).remove(batch);
    if (error) outcome.failures.push({ bucket, prefix, stage: "remove", message: error.message });
    else outcome.removed += data.length;
  }
  if (listed.files.length > 0) {
    const again = await listAll(bucket, prefix);
    if ("error" in again) outcome.failures.push({ bucket, prefix, stage: "verify", message: again.error });
    else for (const path of again.files) outcome.survivors.push({ bucket, path });
  }
  for (const folder of listed.folders) await purgeStoragePrefix(bucket, `${folder}/`, outcome);
}

/** Asks the sync service to remove the canvas files under one scope; the outcome records the answer. */
export async function purgeWorkerScope(
  operation: "purge-document" | "purge-project",
  query: Record<string, string>,
  prefix: string,
  outcome: StoragePurge,
  timeoutMs?: number,
): Promise<void> {
  const fail = (message: string) => outcome.failures.push({ bucket: "r2", prefix, stage: "remove", message });
  const { data } = await supabase.auth.getSession();
  const token = data.session?.access_token;
  if (!token) return void fail("no access token available for the purge call");
  let response: Response;
  try {
    response = await fetch(`${SYNC_WORKER_URL}/assets/${operation}?${new URLSearchParams(query)}`, {
      method: "POST",
      headers: { Authorization: `Bearer ${token}` },
      ...(timeoutMs ? { signal: AbortSignal.timeout(timeoutMs) } : {}),
    });
  } catch (error) {
    return void fail(error instanceof Error ? error.message : String(error));
  }
  if (!response.ok) return void fail(`${operation} returned ${response.status}`);
  try {
    addWorkerAnswer(outcome, prefix, await response.json());
  } catch (error) {
    outcome.failures.push({ bucket: "r2", prefix, stage: "verify", message: `unreadable purge response: ${String(error)}` });
  }
}

export async function purgeWorkerDocument(documentId: string, projectId: string | null, outcome: StoragePurge): Promise<void> {
  // Without a sync worker there are no canvas files to remove.
  if (!SYNC_WORKER_URL) return;
  const prefix = `whiteboard/${projectId ?? "unscoped"}/${documentId}/`;
  await purgeWorkerScope(
    "purge-document",
    projectId ? { documentId, projectId } : { documentId },
    prefix,
    outcome,
    DOCUMENT_PURGE_TIMEOUT_MS,
  );
}
