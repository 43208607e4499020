// Permanent deletion of a project. The backend writes the deletion log, removes the project's
// rows and every stored file of it in one transaction, and refuses anyone but the owner, so a
// delete that reports no error really took the project away.
import type { Project } from "../../model/project";
import { supabase } from "@/lib/backend/supabase";

export type DeletionResult = { error: null } | { error: Error };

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
    return error ? { error: toError(error) } : { error: null };
  } catch (reason) {
    return { error: toError(reason) };
  }
}
