// What a call-sheet link hands a visitor: the pinned version's snapshot with the titles and the
// version's number and time; and the receipt parameters the e-mailed links add to its address.
import { textOrNull } from "@/lib/util/unknownText";
import type { PublishedSnapshot } from "./sharedView";

export interface SharedCallsheetPayload {
  snapshot: PublishedSnapshot;
  project_title: string | null;
  callsheet_title: string | null;
  published_at: string | null;
  version_number: number | null;
}

/** The payload, or null when the answer holds no snapshot (the link is unusable). */
export function readSharedPayload(data: unknown): SharedCallsheetPayload | null {
  if (data === null || typeof data !== "object") return null;
  const row = data as Record<string, unknown>;
  const snapshot = row.snapshot;
  if (snapshot === null || typeof snapshot !== "object" || Array.isArray(snapshot)) return null;
  return {
    snapshot: snapshot as PublishedSnapshot,
    project_title: textOrNull(row.project_title),
    callsheet_title: textOrNull(row.callsheet_title),
    published_at: textOrNull(row.published_at),
    version_number: typeof row.version_number === "number" ? row.version_number : null,
  };
}

export const RECEIPT_PARAMS = ["ack", "confirm", "confirmed"] as const;

export interface ReceiptRequest {
  confirmed: boolean;
  /** The recipient's tracking token still to confirm, if any. */
  trackingToken: string | null;
  /** The link asks to confirm at once, without a click. */
  autoConfirm: boolean;
}

export function readReceiptParams(params: URLSearchParams): ReceiptRequest {
  if (params.get("confirmed") === "1") return { confirmed: true, trackingToken: null, autoConfirm: false };
  const confirm = params.get("confirm");
  if (confirm) return { confirmed: false, trackingToken: confirm, autoConfirm: true };
  return { confirmed: false, trackingToken: params.get("ack") || null, autoConfirm: false };
}

/** The same query without the receipt parameters, so a reload does not confirm again. */
export function withoutReceiptParams(params: URLSearchParams): URLSearchParams {
  const rest = new URLSearchParams(params);
  for (const name of RECEIPT_PARAMS) rest.delete(name);
  return rest;
}
