// The text a failed invitation call shows: the backend's own message, else the caller's fallback.
export function messageOr(error: unknown, fallback: string): string {
  const message = typeof error === "object" && error !== null ? (error as { message?: unknown }).message : undefined;
  return typeof message === "string" && message.trim() !== "" ? message : fallback;
}
