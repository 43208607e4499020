// The confirmation dashboard's figures: each call sheet's row as the backend reports it (made
// safe on arrival), the totals over all of them, how the sends split into confirmed, opened and
// not opened, and how its percentages, dates and times read.
import type { RecipientRecord } from "./recipientStatus";

export interface OverviewRecipient {
  recipient_id: string;
  email: string;
  sent_at: string | null;
  first_opened_at: string | null;
  confirmed_at: string | null;
  matched_person: { name: string; kind: string } | null;
}

export interface ConfirmationOverviewRow {
  callsheet_id: string;
  title: string;
  status: string;
  shoot_date: string | null;
  shoot_day_label: string | null;
  total_recipients: number;
  sent_count: number;
  opened_count: number;
  confirmed_count: number;
  pending_count: number;
  confirmation_rate: number;
  last_send_at: string | null;
  last_confirmation_at: string | null;
  recipients: OverviewRecipient[];
}

type Raw = Record<string, unknown>;

const text = (value: unknown) => (typeof value === "string" ? value : "");
const textOrNull = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);
const count = (value: unknown) => {
  const number = typeof value === "number" ? value : Number(value);
  return Number.isFinite(number) ? number : 0;
};

function person(value: unknown): OverviewRecipient["matched_person"] {
  if (typeof value !== "object" || value === null) return null;
  const { name, kind } = value as Raw;
  return typeof name === "string" ? { name, kind: text(kind) } : null;
}

function recipientOf(value: unknown): OverviewRecipient {
  const raw = (typeof value === "object" && value !== null ? value : {}) as Raw;
  return {
    recipient_id: String(raw.recipient_id ?? ""),
    email: text(raw.email),
    sent_at: textOrNull(raw.sent_at),
    first_opened_at: textOrNull(raw.first_opened_at),
    confirmed_at: textOrNull(raw.confirmed_at),
    matched_person: person(raw.matched_person),
  };
}

export function normalizeOverviewRow(raw: Raw): ConfirmationOverviewRow {
  return {
    callsheet_id: String(raw.callsheet_id ?? ""),
    title: text(raw.title),
    status: text(raw.status),
    shoot_date: textOrNull(raw.shoot_date),
    shoot_day_label: textOrNull(raw.shoot_day_label),
    total_recipients: count(raw.total_recipients),
    sent_count: count(raw.sent_count),
    opened_count: count(raw.opened_count),
    confirmed_count: count(raw.confirmed_count),
    pending_count: count(raw.pending_count),
    confirmation_rate: count(raw.confirmation_rate),
    last_send_at: textOrNull(raw.last_send_at),
    last_confirmation_at: textOrNull(raw.last_confirmation_at),
    recipients: Array.isArray(raw.recipients) ? raw.recipients.map(recipientOf) : [],
  };
}

export interface OverviewTotals {
  callsheets: number;
  sent: number;
  opened: number;
  confirmed: number;
  pending: number;
  rate: number;
}

export function overviewTotals(rows: readonly ConfirmationOverviewRow[]): OverviewTotals {
  const sum = (pick: (row: ConfirmationOverviewRow) => number) => rows.reduce((total, row) => total + pick(row), 0);
  const sent = sum((row) => row.sent_count);
  const confirmed = sum((row) => row.confirmed_count);
  return {
    callsheets: rows.length,
    sent,
    opened: sum((row) => row.opened_count),
    confirmed,
    pending: Math.max(0, sent - confirmed),
    rate: sent === 0 ? 0 : confirmed / sent,
  };
}

export interface StatusMix {
  confirmed: number;
  opened: number;
  notOpened: number;
}

/** The chart's split of the totals: opened-not-confirmed and not opened, never below zero. */
export function chartMix({ sent, opened, confirmed }: Pick<OverviewTotals, "sent" | "opened" | "confirmed">): StatusMix {
  return { confirmed, opened: Math.max(0, opened - confirmed), notOpened: Math.max(0, sent - opened) };
}

/** A row's bar: the same split, whose not-opened part fills what the other two leave. */
export function barMix(row: Pick<ConfirmationOverviewRow, "sent_count" | "opened_count" | "confirmed_count">): StatusMix {
  const opened = Math.max(0, row.opened_count - row.confirmed_count);
  return { confirmed: row.confirmed_count, opened, notOpened: Math.max(0, row.sent_count - row.confirmed_count - opened) };
}

export const formatPercent = (fraction: number) => (Number.isFinite(fraction) ? `${Math.round(fraction * 100)}%` : "0%");

const SHORT_DATE = new Intl.DateTimeFormat("en-US", { month: "short", day: "numeric", year: "numeric" });

/** "Mar 4, 2031"; an em dash for a missing or unreadable date. Plain dates are read as local days. */
export function formatShortDate(value: string | null | undefined): string {
  if (!value) return "—";
  const time = /^\d{4}-\d{2}-\d{2}$/.test(value) ? Date.parse(`${value}T00:00:00`) : Date.parse(value);
  return Number.isNaN(time) ? "—" : SHORT_DATE.format(time);
}

const MINUTE_MS = 60_000;

export function relativeTimeLabel(value: string | null | undefined, now: number = Date.now()): string {
  if (!value) return "Never";
  const time = Date.parse(value);
  if (Number.isNaN(time)) return "Never";
  const elapsed = now - time;
  if (elapsed < MINUTE_MS) return "Just now";
  const minutes = elapsed / MINUTE_MS;
  if (minutes < 60) return `${Math.round(minutes)}m ago`;
  const hours = minutes / 60;
  if (hours < 24) return `${Math.round(hours)}h ago`;
  const days = hours / 24;
  if (days < 7) return `${Math.round(days)}d ago`;
  return formatShortDate(value);
}

/** The latest confirmation of any row, else its latest send; compared as text like the timestamps are stored. */
export function lastActivity(rows: readonly ConfirmationOverviewRow[]): string | null {
  let latest: string | null = null;
  for (const row of rows) {
    const candidate = row.last_confirmation_at ?? row.last_send_at;
    if (candidate && (latest === null || candidate > latest)) latest = candidate;
  }
  return latest;
}

export const toRecipientRecords = (row: ConfirmationOverviewRow): RecipientRecord[] =>
  row.recipients.map(({ recipient_id, ...rest }) => ({ id: recipient_id, ...rest }));
