// A script import that cannot go on: a code, the sentence shown to the user and what to do next.
export type ScriptImportErrorCode =
  "pdf_worker" | "pdf_decode" | "pdf_copy_protected" | "pdf_no_text" | "fdx_empty" | "fdx_invalid_xml" | "fountain_empty" | "unknown";

export class ScriptImportError extends Error {
  override name = "ScriptImportError";

  constructor(
    readonly code: ScriptImportErrorCode,
    readonly userMessage: string,
    readonly hint?: string,
    options?: { cause?: unknown },
  ) {
    super(userMessage, options);
  }
}
