// Permanent deletion of a project. The backend writes the deletion log, removes the project's
// rows and every stored file of it in one transaction, and refuses anyone but the owner, so a
// delete that reports no error really took the project away. The canvas files of the project
// live on the sync service, which is asked to remove them afterwards; what it could not remove
// is reported with the result, the deletion itself stands.
import { purgeWorkerScope } from "@/features/rich-docs/data/storagePurge";
import { emptyPurge, leftoverCount, type StoragePurge } from "@/features/rich-docs/model/purgeOutcome";
import { supabase } from "@/lib/backend/supabase";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";

import type { Project } from "../../model/project";

export type DeletionResult = { error: null; canvasPurge: StoragePurge } | { error: Error };

async function purgeCanvasFiles(projectId: string): Promise<StoragePurge> {
  const prefix = `whiteboard/${projectId}/`;
  const outcome = emptyPurge([{ bucket: "r2", prefix }]);
  if (!SYNC_WORKER_URL) return outcome;
  await purgeWorkerScope("purge-project", { projectId }, prefix, outcome);
  if (leftoverCount(outcome) > 0) console.warn("[hardDeleteProject] canvas files left on the sync service", outcome);
  return outcome;
}

/** Any thrown or returned value as an error with a message. */
export function toError(reason: unknown): Error {
  if (reason instanceof Error) return reason;
  if (typeof reason === "object" && reason !== null && typeof (reason as { message?: unknown }).message === "string") {
    return new Error((reason as { message: string }).message);
  }
  return new Error(String(reason));
}

export async function hardDeleteProject(project: Pick<Project, "id">): Promise<DeletionResult> {
  try {
    const { error } = await supabase.rpc("hard_delete_project", { p_project_id: project.id });
    if (error) return { error: toError(error) };
  } catch (reason) {
    return { error: toError(reason) };
  }
  return { error: null, canvasPurge: await purgeCanvasFiles(project.id) };
}
