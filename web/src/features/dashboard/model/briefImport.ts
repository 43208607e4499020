// The rules of a brief import before and after the server function: which files go, what they
// are sent as, and the texts a failure shows.

export const BRIEF_MAX_BYTES = 3_670_016;
export const BRIEF_TOAST_NAME_LENGTH = 40;

export const UNSUPPORTED_BRIEF_TEXT = "Unsupported file type. Use PDF, DOCX, PPTX, TXT, or an image.";
export const BRIEF_TOO_LARGE_TEXT =
  "Brief is too large (about 3.5 MB max for this upload). Compress images in PowerPoint or export as PDF.";
export const BRIEF_UPLOADED_TEXT = "Brief uploaded. Setting up your project…";
export const NO_PROJECT_TEXT = "No project returned";
export const UNREACHABLE_TEXT = "Could not reach Reelmark. Check your connection and try again.";
export const IMPORT_FAILED_TEXT = "Brief import failed. Try again or export as PDF.";

const DOCX = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
const PPTX = "application/vnd.openxmlformats-officedocument.presentationml.presentation";

const BY_EXTENSION: Readonly<Record<string, string>> = {
  pdf: "application/pdf",
  docx: DOCX,
  pptx: PPTX,
  txt: "text/plain",
  png: "image/png",
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  webp: "image/webp",
  gif: "image/gif",
};

/** The file's own type, unless it has none worth trusting; then its extension decides. */
export function briefContentType(file: { name: string; type: string }): string {
  if (file.type && file.type !== "application/octet-stream") return file.type;
  const dot = file.name.lastIndexOf(".");
  const extension = dot < 0 ? "" : file.name.slice(dot + 1).toLowerCase();
  return BY_EXTENSION[extension] ?? (file.type || "application/octet-stream");
}

export function isAcceptedBriefType(type: string): boolean {
  return type === DOCX || type === PPTX || type === "application/pdf" || type === "text/plain" || type.startsWith("image/");
}

export function importingText(name: string): string {
  const shown = name.length > BRIEF_TOAST_NAME_LENGTH ? `${name.slice(0, BRIEF_TOAST_NAME_LENGTH)}…` : name;
  return `Importing “${shown}”…`;
}

const httpFailureText = (status: number) => `Brief import failed (HTTP ${status}). Try again or export as PDF.`;

const nonBlank = (value: unknown): value is string => typeof value === "string" && value.trim() !== "";

/** What a failed call's answer body says. */
export function responseFailureText(status: number, body: string): string {
  if (body.trim() === "") return httpFailureText(status);
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return body.slice(0, 400);
  }
  if (typeof parsed === "object" && parsed !== null) {
    const { error, message } = parsed as { error?: unknown; message?: unknown };
    if (nonBlank(error)) return error;
    if (nonBlank(message)) return message;
  }
  return httpFailureText(status);
}

/** What a call that got no answer says. */
export function callFailureText(error: { name?: string; message?: string }): string {
  if (error.name === "FunctionsFetchError") return UNREACHABLE_TEXT;
  if (error.message && !error.message.includes("non-2xx")) return error.message;
  return IMPORT_FAILED_TEXT;
}

// Built in slices, since one call of fromCharCode cannot take megabytes of arguments.
const SLICE = 32_768;

export function encodeBase64(bytes: Uint8Array): string {
  let binary = "";
  for (let start = 0; start < bytes.length; start += SLICE) {
    binary += String.fromCharCode(...bytes.subarray(start, start + SLICE));
  }
  return btoa(binary);
}
