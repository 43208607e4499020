// The insights protocol: the answer envelope, the error codes with their texts and retry rule,
// and the constants the analytics views share.

export const INSIGHT_CODES = [
  "unauthorized",
  "forbidden",
  "unknown_query",
  "invalid_parameter",
  "not_configured",
  "upstream_unauthorized",
  "rate_limited",
  "timeout",
  "upstream_error",
] as const;
export type InsightCode = (typeof INSIGHT_CODES)[number];

export const isInsightCode = (value: unknown): value is InsightCode =>
  typeof value === "string" && (INSIGHT_CODES as readonly string[]).includes(value);

export const INSIGHT_ERROR_COPY: Record<InsightCode, { heading: string; text: string; retried: boolean }> = {
  unauthorized: {
    heading: "Not signed in",
    text: "Your session is not authenticated. Sign in again with your admin account, then retry.",
    retried: false,
  },
  forbidden: {
    heading: "Not an admin account",
    text: "You are signed in, but this account does not have admin access.",
    retried: false,
  },
  unknown_query: {
    heading: "Unknown insight",
    text: "The console asked for an insight this server does not publish. This is a client bug, not a data problem.",
    retried: false,
  },
  invalid_parameter: {
    heading: "Invalid range",
    text: "The server rejected the requested range. Pick a different range and retry.",
    retried: false,
  },
  not_configured: {
    heading: "PostHog not connected yet",
    text: "The server has no PostHog credential, so retention and funnels cannot be read. Nothing is broken, the secrets are not set.",
    retried: false,
  },
  upstream_unauthorized: {
    heading: "PostHog rejected the credential",
    text: "PostHog refused the server key. The personal API key or project id needs attention.",
    retried: false,
  },
  rate_limited: {
    heading: "PostHog is rate limiting",
    text: "The project has hit PostHog's query rate limit. These numbers will load again shortly.",
    retried: false,
  },
  timeout: { heading: "PostHog timed out", text: "The query took too long to answer. Retry, or narrow the range.", retried: true },
  upstream_error: {
    heading: "Could not reach PostHog",
    text: "The insights service could not get an answer from PostHog. Retry in a moment.",
    retried: true,
  },
};

export class AdminInsightError extends Error {
  readonly code: InsightCode;
  readonly status: number | null;

  constructor(message: string, code: InsightCode, status: number | null) {
    super(message);
    this.name = "AdminInsightError";
    this.code = code;
    this.status = status;
  }
}

/** The code of a failed call without a code of its own, by its HTTP status. */
export function codeForStatus(status: number | null): InsightCode {
  switch (status) {
    case 401:
      return "unauthorized";
    case 403:
      return "forbidden";
    case 429:
      return "rate_limited";
    case 503:
      return "not_configured";
    case 504:
      return "timeout";
    default:
      return "upstream_error";
  }
}

/** Configuration and permission failures show at once; timeouts and upstream errors get one retry. */
export function insightRetry(failureCount: number, error: unknown): boolean {
  if (error instanceof AdminInsightError && !INSIGHT_ERROR_COPY[error.code].retried) return false;
  return failureCount < 1;
}

/** The code a card shows for any failure: a non-insight error counts as upstream_error. */
export const errorCode = (error: unknown): InsightCode => (error instanceof AdminInsightError ? error.code : "upstream_error");

export interface InsightEnvelope<T> {
  ok: true;
  data: T;
  stale?: boolean;
  stale_reason?: string | null;
  cached?: boolean;
  cutover?: { at: string; commit: string };
  window?: { start: string; end: string };
}

export const TAXONOMY_CUTOVER = { at: "2026-08-03T23:08:50Z", commit: "995f5f4a" } as const;
export const MIN_PEOPLE_FOR_RATE = 20;
export const INSIGHT_STALE_MS = 5 * 60_000;

/** An instant as "2026-08-03 23:08 UTC"; an unparsable value unchanged. */
export function utcMinuteText(value: string): string {
  const time = Date.parse(value);
  if (Number.isNaN(time)) return value;
  return `${new Date(time).toISOString().replace("T", " ").slice(0, 16)} UTC`;
}

/** The cutover note's sentence, from the whole hours between the cutover and now. */
export function cutoverSpanText(cutoverAt: string, now: Date): string {
  const time = Date.parse(cutoverAt);
  const hours = Number.isNaN(time) ? 0 : Math.max(0, Math.floor((now.getTime() - time) / 3_600_000));
  const days = Math.floor(hours / 24);
  const span = days >= 2 ? `${days} days` : hours >= 2 ? `${hours} hours` : "under an hour";
  return `Behaviour is measurable for the last ${span}${days < 14 ? ", which is still preliminary" : ""}.`;
}
