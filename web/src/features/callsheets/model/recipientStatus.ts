// An e-mailed recipient as the recipient lists show it: their state and the times they show.

export interface RecipientRecord {
  id: string;
  email: string;
  sent_at: string | null;
  first_opened_at: string | null;
  confirmed_at: string | null;
  matched_person?: { name: string; kind: string } | null;
}

export type RecipientState = "confirmed" | "opened" | "sent";

export function recipientState(recipient: Pick<RecipientRecord, "first_opened_at" | "confirmed_at">): RecipientState {
  if (recipient.confirmed_at) return "confirmed";
  if (recipient.first_opened_at) return "opened";
  return "sent";
}

const TIME_FORMAT = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", hour: "numeric", minute: "2-digit" });

/** "Mar 4, 3:07 PM"; empty for a missing or unreadable time. */
export function recipientTime(value: string | null | undefined): string {
  if (!value) return "";
  const time = Date.parse(value);
  return Number.isNaN(time) ? "" : TIME_FORMAT.format(time);
}
