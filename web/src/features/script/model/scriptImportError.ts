// A script import that cannot go on: a code, the sentence shown to the user and what to do next.
export type ScriptImportErrorCode = "fdx_empty" | "fdx_invalid_xml" | "unknown";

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
