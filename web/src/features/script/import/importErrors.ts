// The import failures the page raises itself (the Final Draft reader raises its own), any thrown
// value turned into a ScriptImportError, and the details text a user copies for support.
import { ScriptImportError, type ScriptImportErrorCode } from "../model/scriptImportError";

const EXPORT_AS_FOUNTAIN_HINT = "Export the script as .fountain or .fdx for the best results.";

interface ImportFailure {
  code: ScriptImportErrorCode;
  message: string;
  hint?: string;
}

export const IMPORT_FAILURES = {
  pdfWorkerFailedBefore: {
    code: "pdf_worker",
    message: "Could not start the PDF reader.",
    hint: "Refresh the page and try again. If this keeps happening, export the script as .fountain or .fdx.",
  },
  pdfWorkerUnavailable: {
    code: "pdf_worker",
    message: "Could not start the PDF reader (worker failed to load).",
    hint: "Refresh the page or export the script as .fountain or .fdx.",
  },
  pdfDecode: {
    code: "pdf_decode",
    message: "This PDF could not be opened. It may be corrupted or password-protected.",
    hint: "Try opening the file in a PDF viewer first, then re-export it.",
  },
  pdfCopyProtected: {
    code: "pdf_copy_protected",
    message: "This PDF has copy protection enabled, so its text cannot be extracted.",
    hint: "Re-export the script as .fountain or .fdx from your screenwriting app.",
  },
  pdfNoText: {
    code: "pdf_no_text",
    message: "No text could be extracted from this PDF. It looks scanned or image-only.",
    hint: EXPORT_AS_FOUNTAIN_HINT,
  },
  serverPdfNoText: {
    code: "pdf_no_text",
    message: "PDF parsing didn't yield any text on the server.",
    hint: EXPORT_AS_FOUNTAIN_HINT,
  },
  noContent: {
    code: "fountain_empty",
    message: "No script content was found in this file.",
    hint: "Make sure the file contains text (scene headings, action, dialogue) and try again.",
  },
  editorNotReady: { code: "fountain_empty", message: "Editor isn't ready yet. Try again in a moment." },
  snapshotFailed: {
    code: "unknown",
    message: "Could not save a recovery version first, so nothing was replaced. Try again.",
  },
  flushFailed: {
    code: "unknown",
    message: "Could not save this script's current text first, so nothing was replaced. Check your connection and try again.",
  },
} as const satisfies Record<string, ImportFailure>;

export type ImportFailureKind = keyof typeof IMPORT_FAILURES;

/** The failure of that kind; `message` replaces its sentence (the server's own words). */
export function importFailure(kind: ImportFailureKind, cause?: unknown, message?: string): ScriptImportError {
  const failure: ImportFailure = IMPORT_FAILURES[kind];
  return new ScriptImportError(failure.code, message || failure.message, failure.hint, cause === undefined ? undefined : { cause });
}

export const UNEXPECTED_IMPORT_MESSAGE = "Unexpected error during script import.";
export const SUPPORT_HINT = "Copy the details and share them with support if this persists.";

export function toImportError(error: unknown, code: ScriptImportErrorCode = "unknown"): ScriptImportError {
  if (error instanceof ScriptImportError) return error;
  const message = error instanceof Error ? error.message : typeof error === "string" ? error : "";
  return new ScriptImportError(code, message || UNEXPECTED_IMPORT_MESSAGE, SUPPORT_HINT, { cause: error });
}

function causeLines(cause: unknown): string[] {
  if (cause instanceof Error && cause.stack) return ["stack:", cause.stack];
  try {
    return [`cause: ${JSON.stringify(cause)}`];
  } catch {
    return ["cause: <unserialisable>"];
  }
}

export function importErrorDetails(error: unknown, { fileName }: { fileName?: string } = {}): string {
  const failure = toImportError(error);
  return [
    `[Script import] code=${failure.code}`,
    `message: ${failure.userMessage}`,
    ...(failure.hint ? [`hint: ${failure.hint}`] : []),
    ...(fileName ? [`file: ${fileName}`] : []),
    ...causeLines(failure.cause),
  ].join("\n");
}
