// The hub's load failures: the browser's storage lock, held by another tab, is retried once.
export function isStorageLockError(error: unknown): boolean {
  if (error instanceof Error && error.name === "AbortError") return true;
  const message =
    error instanceof Error ? error.message : typeof error === "object" && error && "message" in error ? String(error.message) : "";
  return /Lock broken|another request|steal/.test(message);
}

export function loadFailureMessage(error: unknown, afterRetry: boolean): string {
  if (afterRetry && isStorageLockError(error))
    return "Storage was busy (often another tab). Close extra Reelmark tabs or refresh the page.";
  const message =
    error instanceof Error ? error.message : typeof error === "object" && error && "message" in error ? String(error.message) : "";
  return message || "Could not load documents.";
}
