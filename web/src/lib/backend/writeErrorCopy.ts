// The one place that turns a failed write into a sentence a user can act on. Raw database
// messages, markup and JSON never reach the user; an unrecognised failure shows the fallback.
import { isNetworkFailureMessage } from "./networkErrors";

export const WRITE_ERROR_FALLBACK = "Could not save your change. Please try again.";
export const WRITE_ERROR_OFFLINE = "You appear to be offline. Your change was not saved.";
export const WRITE_ERROR_PERMISSION = "You do not have permission to make this change. Ask the project owner for edit access.";

const TEXT_BY_CODE: Readonly<Record<string, string>> = {
  "42501": WRITE_ERROR_PERMISSION,
  "23505": "Something with that name already exists here. Try a different one.",
  "23503": "Something this depends on no longer exists. Refresh the page and try again.",
  "23502": "A required field is missing.",
  PGRST301: "Your session has expired. Sign in again to continue.",
  PGRST205: "This feature is not available right now. Try again shortly.",
};

const PERMISSION_MESSAGE = /row-level security|permission denied|insufficient privilege/i;
const MARKUP = /<\/?[a-z][^>]*>/i;
const MAX_SHOWN_MESSAGE = 200;

function textField(error: object, key: string): string {
  const value = (error as Record<string, unknown>)[key];
  return typeof value === "string" ? value : "";
}

function looksLikeBackendError(error: object, code: string, message: string): boolean {
  return (
    code !== "" ||
    textField(error, "name") === "PostgrestError" ||
    "details" in error ||
    "hint" in error ||
    !(error instanceof Error) ||
    message === "" ||
    message.length > MAX_SHOWN_MESSAGE ||
    MARKUP.test(message) ||
    /^\s*[[{]/.test(message)
  );
}

export function writeErrorCopy(error: unknown, fallback: string = WRITE_ERROR_FALLBACK): string {
  if (error === null || error === undefined) return fallback;
  if (typeof error !== "object") return fallback;
  const message = textField(error, "message");
  const code = textField(error, "code");
  const byCode = TEXT_BY_CODE[code];
  if (byCode !== undefined) return byCode;
  if (PERMISSION_MESSAGE.test(message)) return WRITE_ERROR_PERMISSION;
  if (isNetworkFailureMessage(message)) return WRITE_ERROR_OFFLINE;
  if (looksLikeBackendError(error, code, message)) return fallback;
  return message;
}
