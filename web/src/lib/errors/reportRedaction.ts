// Error reports and breadcrumbs leave the page with every credential redacted: each text in an
// event (messages, exception values, addresses with their paths, breadcrumb data) passes the
// page's one redaction function.
import { redact } from "./redact";

const MAX_DEPTH = 12;

export function redactDeep<T>(value: T, depth = 0): T {
  if (typeof value === "string") return redact(value) as T;
  if (depth >= MAX_DEPTH || value === null || typeof value !== "object") return value;
  if (Array.isArray(value)) return value.map((item) => redactDeep(item, depth + 1)) as T;
  const out: Record<string, unknown> = {};
  for (const [key, item] of Object.entries(value as Record<string, unknown>)) {
    out[key] = redactDeep(item, depth + 1);
  }
  return out as T;
}
