// The published version a call sheet's export prints when it is made away from the call sheet's
// page (the project's combined PDF, the share dashboard).
import { supabase } from "@/lib/backend/supabase";

export type PublishedSnapshotRead =
  /** The project has no such call sheet. */
  | { callsheet: false }
  /** snapshot: the newest published version's frozen copy, null when none was ever published. */
  | { callsheet: true; snapshot: unknown };

/**
 * The given call sheet's newest published version, or without one the newest version of any of the
 * project's call sheets. Reads only rows of the project.
 */
export async function readPublishedSnapshot(projectId: string, callsheetId: string | null): Promise<PublishedSnapshotRead> {
  let sheets = supabase.from("callsheets").select("id").eq("project_id", projectId);
  if (callsheetId) sheets = sheets.eq("id", callsheetId);
  const sheet = await sheets.limit(1);
  if (sheet.error) throw new Error(sheet.error.message);
  if ((sheet.data ?? []).length === 0) return { callsheet: false };

  let versions = supabase.from("callsheet_versions").select("snapshot").eq("project_id", projectId);
  if (callsheetId) versions = versions.eq("callsheet_id", callsheetId);
  const version = await versions.order("published_at", { ascending: false }).order("version_number", { ascending: false }).limit(1);
  if (version.error) throw new Error(version.error.message);
  const [latest] = (version.data ?? []) as { snapshot: unknown }[];
  return { callsheet: true, snapshot: latest?.snapshot ?? null };
}
