// The console's failed server call: the HTTP status when the call itself failed, null when it
// answered but its body carried an error.
export class AdminActionError extends Error {
  readonly status: number | null;

  constructor(message: string, status: number | null) {
    super(message);
    this.name = "AdminActionError";
    this.status = status;
  }
}

const GENERIC_MESSAGE = "Something went wrong. Please try again.";

/** A message worth showing, or the generic one for texts that say nothing ("null", "[object Object]"). */
export function readableMessage(message: unknown): string {
  const text = typeof message === "string" ? message.trim() : "";
  if (text === "" || text === "null" || text === "undefined" || /^\[object \w+\]$/.test(text)) return GENERIC_MESSAGE;
  return text;
}

/** 401 and 403 are not retried: the server has said who may ask. Others get two more tries. */
export function adminActionRetry(failureCount: number, error: unknown): boolean {
  if (error instanceof AdminActionError && (error.status === 401 || error.status === 403)) return false;
  return failureCount < 2;
}
