import { textOrNull } from "@/lib/util/unknownText";
// How far a person got with the call sheets sent to them: one row per person, and the state the
// people page shows for it.

export interface ConfirmationRow {
  person_id: string;
  kind: "cast" | "crew";
  display_name: string;
  email: string;
  sent_total: number;
  opened_total: number;
  confirmed_total: number;
  pending_total: number;
  confirmation_rate: number;
  last_sent_at: string | null;
  last_confirmed_at: string | null;
  callsheets: { callsheet_id: string; title: string; status: string }[];
}

const count = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function confirmationRowOf(row: Record<string, unknown>): ConfirmationRow {
  return {
    person_id: String(row.person_id ?? ""),
    kind: row.kind === "cast" ? "cast" : "crew",
    display_name: textOrNull(row.display_name) ?? "",
    email: textOrNull(row.email) ?? "",
    sent_total: count(row.sent_total),
    opened_total: count(row.opened_total),
    confirmed_total: count(row.confirmed_total),
    pending_total: count(row.pending_total),
    confirmation_rate: count(row.confirmation_rate),
    last_sent_at: textOrNull(row.last_sent_at),
    last_confirmed_at: textOrNull(row.last_confirmed_at),
    callsheets: Array.isArray(row.callsheets) ? (row.callsheets as ConfirmationRow["callsheets"]) : [],
  };
}

export type ConfirmationState = "all" | "partial" | "opened" | "awaiting";

export const CONFIRMATION_LABELS: Record<ConfirmationState, string> = {
  all: "All confirmed",
  partial: "Partially confirmed",
  opened: "Opened, not confirmed",
  awaiting: "Awaiting confirmation",
};

/** null when nothing was sent. */
export function confirmationState(row: ConfirmationRow | undefined): ConfirmationState | null {
  if (!row || row.sent_total === 0) return null;
  if (row.confirmed_total >= row.sent_total) return "all";
  if (row.confirmed_total > 0) return "partial";
  return row.opened_total > 0 ? "opened" : "awaiting";
}
