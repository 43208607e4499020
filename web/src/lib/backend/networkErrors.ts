// Classifiers that tell a lost network or a replaced deployment apart from real failures.

const PERSIST_PREFIX = /^\s*(?:failed to fetch persisted state:|failed to persist state:)\s*/i;
const NETWORK_MARKERS = [
  "failed to fetch",
  "load failed",
  "networkerror",
  "network error",
  "network request failed",
  "aborterror",
  "aborted a request",
  "signal is aborted",
];
const MODULE_MARKERS = [
  "failed to fetch dynamically imported module",
  "error loading dynamically imported module",
  "importing a module script failed",
  "dynamically imported module",
];

export function isNetworkFailureMessage(text: string): boolean {
  const lower = text.replace(PERSIST_PREFIX, "").toLowerCase();
  return NETWORK_MARKERS.some((marker) => lower.includes(marker));
}

function nameOf(error: unknown): string | undefined {
  if (typeof error !== "object" || error === null) return undefined;
  const name = (error as { name?: unknown }).name;
  return typeof name === "string" ? name : undefined;
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  if (typeof error === "object" && error !== null) {
    const message = (error as { message?: unknown }).message;
    if (typeof message === "string") return message;
  }
  return String(error);
}

function browserReportsOffline(): boolean {
  return typeof navigator !== "undefined" && navigator.onLine === false;
}

export function isNetworkLikeError(error: unknown): boolean {
  if (browserReportsOffline()) return true;
  if (nameOf(error) === "AbortError") return true;
  return isNetworkFailureMessage(messageOf(error));
}

// Answers of a backend that is there but cannot serve for now: a gateway that lost its backend
// (502, 504), or a backend whose database is failing over or restarting (503).
const UNAVAILABLE_STATUSES = new Set([502, 503, 504]);

function statusOf(error: unknown): unknown {
  return typeof error === "object" && error !== null ? (error as { status?: unknown }).status : undefined;
}

/** True when the error, or one of the errors it was caused by, is such an answer. */
export function isBackendUnavailableError(error: unknown): boolean {
  for (let cause = error; typeof cause === "object" && cause !== null; cause = (cause as { cause?: unknown }).cause) {
    const status = statusOf(cause);
    if (typeof status === "number" && UNAVAILABLE_STATUSES.has(status)) return true;
  }
  return false;
}

export function isChunkLoadError(error: unknown): boolean {
  const name = nameOf(error);
  if (name === "AbortError" || (error instanceof Error && name === "ChunkLoadError")) return true;
  const message = messageOf(error);
  if (isNetworkFailureMessage(message)) return true;
  const lower = message.toLowerCase();
  return MODULE_MARKERS.some((marker) => lower.includes(marker));
}

export function isNetworkOrChunkError(error: unknown): boolean {
  return isNetworkLikeError(error) || isChunkLoadError(error);
}

export function chunkUrlFromError(error: unknown): string | null {
  const match = /https?:\/\/[^\s"')]+/.exec(messageOf(error));
  return match ? match[0] : null;
}
