// The e-mail pages: the engagement answer, one account's tracked e-mails and their events, the
// range the engagement page asks for, and an e-mail's status badge.
import type { Tone } from "@/components/primitives/tonePalette";

export interface EngagementRow {
  kind: string;
  sent: number;
  delivered: number;
  opened: number;
  clicked: number;
  bounced: number;
  open_rate?: number | null;
  click_rate?: number | null;
  bounce_rate?: number | null;
}

export interface TrackedEmail {
  id: string;
  kind: string;
  subject: string | null;
  to_email: string | null;
  sent_at: string;
  resend_email_id: string | null;
  send_error: string | null;
  delayed_at: string | null;
  delivered_at: string | null;
  first_opened_at: string | null;
  first_clicked_at: string | null;
  failed_at: string | null;
  bounced_at: string | null;
  complained_at: string | null;
  open_count: number;
  click_count: number;
}

export interface EmailEvent {
  event_type: string;
  occurred_at: string;
  click_url?: string | null;
  raw?: unknown;
}

export const PRESET_DAYS = [7, 14, 30, 90] as const;
export type PresetDays = (typeof PRESET_DAYS)[number];

export interface EngagementRange {
  start: string;
  end: string;
  label: string;
}

const DAY_MS = 86_400_000;
const utcMidnight = (date: string) => Date.parse(`${date}T00:00:00Z`);

/**
 * The range the engagement page asks for. A custom range runs from the From day's first instant
 * to the end of the To day (the next day's midnight, UTC), so mail sent on the To day counts; it
 * applies only once both days are filled and read as dates.
 */
export function engagementRange(preset: PresetDays, custom: boolean, from: string, to: string, now: Date): EngagementRange {
  const start = utcMidnight(from);
  const end = utcMidnight(to);
  if (custom && from && to && !Number.isNaN(start) && !Number.isNaN(end)) {
    return { start: new Date(start).toISOString(), end: new Date(end + DAY_MS).toISOString(), label: `${from} to ${to}` };
  }
  return {
    start: new Date(now.getTime() - preset * DAY_MS).toISOString(),
    end: now.toISOString(),
    label: `Last ${preset} days`,
  };
}

export interface EngagementTotals {
  sent: number;
  delivered: number;
  opened: number;
  clicked: number;
  bounced: number;
}

export function engagementTotals(rows: readonly EngagementRow[]): EngagementTotals {
  return rows.reduce(
    (sum, row) => ({
      sent: sum.sent + (row.sent ?? 0),
      delivered: sum.delivered + (row.delivered ?? 0),
      opened: sum.opened + (row.opened ?? 0),
      clicked: sum.clicked + (row.clicked ?? 0),
      bounced: sum.bounced + (row.bounced ?? 0),
    }),
    { sent: 0, delivered: 0, opened: 0, clicked: 0, bounced: 0 },
  );
}

/** "12.5%" of a percentage, "" when missing. */
export const rateText = (rate: number | null | undefined) => (typeof rate === "number" ? `${rate.toFixed(1)}%` : "");

/** A bounce rate worth a second look. */
export const isHighBounce = (rate: number | null | undefined) => typeof rate === "number" && rate >= 2;

/** An e-mail kind for reading: underscores as blanks. */
export const kindText = (kind: string | null | undefined) => (kind ?? "").replace(/_/g, " ");

export interface EmailStatus {
  label: string;
  tone: Tone;
  solid: boolean;
}

/** The e-mail's furthest news, failures first. */
export function emailStatusBadge(email: Partial<TrackedEmail>): EmailStatus {
  if (email.send_error) return { label: "Send error", tone: "danger", solid: true };
  if (email.complained_at) return { label: "Complained", tone: "danger", solid: true };
  if (email.bounced_at) return { label: "Bounced", tone: "danger", solid: true };
  if (email.failed_at) return { label: "Failed", tone: "danger", solid: true };
  if (email.first_clicked_at) return { label: "Clicked", tone: "success", solid: false };
  if (email.first_opened_at) return { label: "Opened", tone: "info", solid: false };
  if (email.delivered_at) return { label: "Delivered", tone: "neutral", solid: false };
  if (email.delayed_at) return { label: "Delayed", tone: "warning", solid: false };
  return { label: "Queued", tone: "neutral", solid: false };
}
