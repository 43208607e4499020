// The writes of call sheets that are more than one request: the planning record laid over the
// stored one, and publishing a version.
import { supabase } from "@/lib/backend/supabase";
import { WRITE_ERROR_PERMISSION } from "@/lib/backend/writeErrorCopy";
import { parseNotes, patchNotesMeta, type CallsheetMeta } from "../model/callsheetMeta";
import type { Callsheet, CallsheetVersion } from "../model/callsheetRecord";
import type { CallsheetSnapshot } from "../model/snapshot";

const META_WRITE_ATTEMPTS = 8;

export class CallsheetWriteConflict extends Error {
  constructor() {
    super("The call sheet kept changing while saving. Please try again.");
    this.name = "CallsheetWriteConflict";
  }
}

/**
 * Lays a partial meta over the stored one and writes the notes back, but only over the row as it
 * was read: when another page wrote the row meanwhile, nothing matches, and the change is laid
 * over the newer notes instead. So two pages that change different keys both keep theirs. A patch
 * that depends on the stored record is a function of it, run again on each newer read.
 */
export async function writeCallsheetMeta(
  id: string,
  patch: Partial<CallsheetMeta> | ((meta: CallsheetMeta) => Partial<CallsheetMeta>),
): Promise<Callsheet> {
  let missed: string | null = null;
  for (let attempt = 0; attempt < META_WRITE_ATTEMPTS; attempt += 1) {
    const read = await supabase.from("callsheets").select("notes, updated_at").eq("id", id).single();
    if (read.error) throw read.error;
    const current = read.data as Pick<Callsheet, "notes" | "updated_at">;
    // A write that matched nothing over a row nobody changed was refused, not overtaken.
    if (missed === current.updated_at) throw Object.assign(new Error(WRITE_ERROR_PERMISSION), { code: "42501" });
    const written = await supabase
      .from("callsheets")
      .update({ notes: patchNotesMeta(current.notes, typeof patch === "function" ? patch(parseNotes(current.notes).meta) : patch) })
      .eq("id", id)
      .eq("updated_at", current.updated_at)
      .select("*");
    if (written.error) throw written.error;
    const [row] = (written.data ?? []) as Callsheet[];
    if (row) return row;
    missed = current.updated_at;
  }
  throw new CallsheetWriteConflict();
}

/** The next numbered version of a call sheet; the backend numbers it and marks the sheet published. */
export async function publishCallsheetVersion(callsheetId: string, snapshot: CallsheetSnapshot): Promise<CallsheetVersion> {
  const { data: session } = await supabase.auth.getSession();
  if (!session.session) throw new Error("Not authenticated");
  const { data, error } = await supabase.rpc("publish_callsheet_version", { p_callsheet_id: callsheetId, p_snapshot: snapshot });
  if (error) throw error;
  return data as CallsheetVersion;
}
