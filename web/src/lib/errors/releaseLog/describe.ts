// One-line, redacted descriptions of values and addresses for the release log.
import { redactForLog } from "../redact";

const STACK_LINES_KEPT = 8;
const OBJECT_KEYS_LISTED = 20;
const UNPARSABLE_URL_CAP = 200;
const DESCRIBED_FIELDS = ["name", "code", "status", "statusCode", "message"] as const;
// The hosted backend's interfaces: their paths name tables and functions, not people's files.
const BACKEND_PATH_PREFIXES = ["/rest/v1/", "/auth/v1/", "/functions/v1/", "/realtime/v1/"];

export function describeForLog(value: unknown): string {
  if (value === null) return "null";
  if (value === undefined) return "undefined";
  switch (typeof value) {
    case "string":
      return redactForLog(value);
    case "number":
    case "boolean":
    case "bigint":
      return String(value);
    case "function":
      return "[function]";
    case "symbol":
      return "[symbol]";
    case "object":
      if (value instanceof Error) return describeError(value);
      if (Array.isArray(value)) return `array(${value.length})`;
      return describeObject(value);
    default:
      return "[unknown]";
  }
}

function describeError(error: Error): string {
  const head = `${error.name}: ${redactForLog(error.message)}`;
  if (typeof error.stack !== "string" || error.stack === "") return head;
  const lines = error.stack
    .split("\n")
    .map((line) => line.trim())
    .filter((line) => line !== "")
    .slice(0, STACK_LINES_KEPT);
  return `${head} stack=${redactForLog(lines.join(" | "))}`;
}

function describeObject(value: object): string {
  const parts: string[] = [];
  for (const key of DESCRIBED_FIELDS) {
    let field: unknown;
    try {
      field = (value as Record<string, unknown>)[key];
    } catch {
      parts.push(`${key}=[threw]`);
      continue;
    }
    if (typeof field === "string") parts.push(`${key}=${redactForLog(field)}`);
    else if (typeof field === "number" || typeof field === "boolean") parts.push(`${key}=${String(field)}`);
  }
  const keys = ownKeys(value);
  if (keys.length > 0) parts.push(`keys=[${redactForLog(keys.slice(0, OBJECT_KEYS_LISTED).join(","))}]`);
  return `${constructorPrefix(value)}{${parts.join(" ")}}`;
}

function ownKeys(value: object): string[] {
  try {
    return Object.keys(value);
  } catch {
    return [];
  }
}

function constructorPrefix(value: object): string {
  try {
    const constructor: unknown = (value as { constructor?: unknown }).constructor;
    if (typeof constructor !== "function" || constructor === Object || constructor.name === "") return "";
    return `${constructor.name} `;
  } catch {
    return "";
  }
}

export function describeUrlForLog(url: string | URL): string {
  const text = String(url);
  let parsed: URL;
  try {
    parsed = new URL(text, window.location.href);
  } catch {
    return redactForLog(text.split(/[?#]/, 1)[0] ?? "").slice(0, UNPARSABLE_URL_CAP);
  }
  if (parsed.protocol !== "http:" && parsed.protocol !== "https:") {
    return `${parsed.protocol}[inline ${text.length} chars]`;
  }
  let path = parsed.pathname;
  const ownOrigin = parsed.origin === window.location.origin;
  if (!ownOrigin && !BACKEND_PATH_PREFIXES.some((prefix) => path.startsWith(prefix))) {
    path = maskLastSegment(path);
  }
  return redactForLog(parsed.origin + path);
}

// A foreign file's name may say who or what it shows; its extension says enough for diagnosis.
function maskLastSegment(path: string): string {
  const cut = path.lastIndexOf("/");
  const last = path.slice(cut + 1);
  if (last === "") return path;
  const dot = last.lastIndexOf(".");
  return `${path.slice(0, cut + 1)}~${dot > 0 ? last.slice(dot) : ""}`;
}
