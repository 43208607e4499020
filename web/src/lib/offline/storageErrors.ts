// Failures that several tabs contending for one browser database produce in normal use; they are
// expected, retried by the next operation and never logged.
export function isStorageLockError(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { name, message } = error as { name?: unknown; message?: unknown };
  if (name === "AbortError") return true;
  if (typeof message !== "string") return false;
  return ["Lock broken", "another request", "steal"].some((marker) => message.includes(marker));
}

export function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "object" && error !== null && "message" in error) {
    return String((error as { message: unknown }).message);
  }
  return String(error);
}
