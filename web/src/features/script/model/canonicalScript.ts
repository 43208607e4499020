// The choice of a project's own screenplay among its rows of `scripts`: rows that a document
// holds belong to script documents and never count; of the rest (newest first) the first with
// text, else the first.

/** The embedded documents that hold a script row, for the choice below. */
export const SCRIPT_DOCUMENT_LINK_SELECT = "documents!documents_script_id_fkey(id)";

export interface ScriptRowWithDocumentLink {
  raw_content?: string | null;
  documents?: readonly unknown[] | Readonly<Record<string, unknown>> | null;
}

export function isProjectScriptRow(row: ScriptRowWithDocumentLink): boolean {
  const linked = row.documents;
  if (linked == null) return true;
  return Array.isArray(linked) ? linked.length === 0 : false;
}

export function withoutDocumentLink<T extends ScriptRowWithDocumentLink>(row: T): Omit<T, "documents"> {
  const { documents: _documents, ...rest } = row;
  return rest;
}

/** Rows as read, newest first; the project's own script or null. */
export function pickCanonicalScript<T extends ScriptRowWithDocumentLink>(rows: readonly T[] | null | undefined): T | null {
  const own = (rows ?? []).filter(isProjectScriptRow);
  return own.find((row) => typeof row.raw_content === "string" && row.raw_content.trim() !== "") ?? own[0] ?? null;
}
