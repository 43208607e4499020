// Before an "$exception" event leaves the page: drop the canvas kit's own asset-fetch noise and
// send any one exception at most three times per page load (the third marked as capped).

export interface ExceptionFrame {
  filename?: string;
  lineno?: number;
  colno?: number;
  function?: string;
}

export interface ExceptionEntry {
  type?: string;
  value?: string;
  stacktrace?: { frames?: ExceptionFrame[] } | null;
}

export interface OutgoingEvent {
  event: string;
  properties: Record<string, unknown>;
}

const MAX_FINGERPRINTS = 200;
const MAX_SENDS = 3;

function exceptionList(event: OutgoingEvent): ExceptionEntry[] | null {
  if (event.event !== "$exception") return null;
  const list = event.properties["$exception_list"];
  return Array.isArray(list) ? (list as ExceptionEntry[]) : null;
}

export function isCanvasKitNoise(event: OutgoingEvent, cdnHost: string): boolean {
  const list = exceptionList(event);
  if (!list || list.length === 0 || cdnHost === "") return false;
  return list.every((entry) => String(entry.value ?? "").includes(cdnHost));
}

export function exceptionFingerprint(list: readonly ExceptionEntry[]): string {
  return list
    .map((entry) => {
      const frames = entry.stacktrace?.frames ?? [];
      const last = frames[frames.length - 1];
      const where = last ? [last.filename ?? "", last.lineno ?? "", last.colno ?? "", last.function ?? ""].join(":") : "";
      return `${entry.type ?? ""}|${entry.value ?? ""}|${where}`;
    })
    .join("||");
}

// Fingerprints in least-recently-seen order with how often each was seen (a Map keeps
// insertion order, so re-inserting marks one as most recent).
export class ExceptionCap {
  private readonly seen = new Map<string, number>();

  constructor(private readonly capacity: number = MAX_FINGERPRINTS) {}

  // The event to send (with its repeat index), or null to drop it.
  apply<E extends OutgoingEvent>(event: E): E | null {
    const list = exceptionList(event);
    if (!list) return event;
    const fingerprint = exceptionFingerprint(list);
    const before = this.seen.get(fingerprint) ?? 0;
    this.seen.delete(fingerprint);
    if (this.seen.size >= this.capacity) {
      const oldest = this.seen.keys().next().value;
      if (oldest !== undefined) this.seen.delete(oldest);
    }
    this.seen.set(fingerprint, before + 1);
    if (before >= MAX_SENDS) return null;
    const properties: Record<string, unknown> = { ...event.properties, $exception_repeat_index: before + 1 };
    if (before + 1 === MAX_SENDS) properties["$exception_reporting_capped"] = true;
    return { ...event, properties };
  }
}
