import { describe, expect, it } from "vitest";

import {
  barMix,
  chartMix,
  formatPercent,
  formatShortDate,
  lastActivity,
  normalizeOverviewRow,
  overviewTotals,
  relativeTimeLabel,
} from "../confirmationOverview";

const row = (patch: Record<string, unknown>) => normalizeOverviewRow({ callsheet_id: "c", ...patch });

describe("overview rows and totals", () => {
  it("fills what the backend leaves out", () => {
    expect(normalizeOverviewRow({ callsheet_id: 7, recipients: "nope", sent_count: "3" })).toMatchObject({
      callsheet_id: "7",
      title: "",
      shoot_date: null,
      sent_count: 3,
      opened_count: 0,
      confirmation_rate: 0,
      recipients: [],
    });
  });

  it("two sent, one opened and confirmed: 50% of sends, one pending, the chart without an opened slice", () => {
    const totals = overviewTotals([row({ sent_count: 2, opened_count: 1, confirmed_count: 1 }), row({})]);
    expect(totals).toEqual({ callsheets: 2, sent: 2, opened: 1, confirmed: 1, pending: 1, rate: 0.5 });
    expect(formatPercent(totals.rate)).toBe("50%");
    expect(chartMix(totals)).toEqual({ confirmed: 1, opened: 0, notOpened: 1 });
  });

  it("nothing sent reads zero everywhere", () => {
    const totals = overviewTotals([row({}), row({})]);
    expect([totals.sent, totals.pending, totals.rate]).toEqual([0, 0, 0]);
  });

  it("a confirmation without a counted open never gives a negative opened share", () => {
    const counts = { sent_count: 3, opened_count: 0, confirmed_count: 2 };
    expect(barMix(counts)).toEqual({ confirmed: 2, opened: 0, notOpened: 1 });
    expect(chartMix({ sent: 3, opened: 0, confirmed: 2 })).toEqual({ confirmed: 2, opened: 0, notOpened: 3 });
  });

  it("the last activity is each row's confirmation, else its send, whichever row is latest", () => {
    const rows = [
      row({ last_send_at: "2031-03-04T10:00:00Z", last_confirmation_at: "2031-03-04T12:00:00Z" }),
      row({ last_send_at: "2031-03-04T13:00:00Z" }),
      row({}),
    ];
    expect(lastActivity(rows)).toBe("2031-03-04T13:00:00Z");
    expect(lastActivity([row({})])).toBeNull();
  });
});

describe("formatting", () => {
  const now = Date.parse("2031-03-10T12:00:00Z");
  const ago = (ms: number) => new Date(now - ms).toISOString();

  it.each([
    [null, "Never"],
    [ago(30_000), "Just now"],
    [ago(90_000), "2m ago"],
    [ago(59 * 60_000), "59m ago"],
    [ago(5 * 3_600_000), "5h ago"],
    [ago(36 * 3_600_000), "2d ago"],
    [ago(8 * 86_400_000), formatShortDate(ago(8 * 86_400_000))],
  ])("%s reads %s", (value, label) => {
    expect(relativeTimeLabel(value, now)).toBe(label);
  });

  it.each([
    [0.666, "67%"],
    [1, "100%"],
    [Number.NaN, "0%"],
    [Number.POSITIVE_INFINITY, "0%"],
  ])("%s as a percentage is %s", (fraction, text) => {
    expect(formatPercent(fraction)).toBe(text);
  });

  it("dates read as US short dates, a plain day as that day, and a missing one as a dash", () => {
    expect(formatShortDate("2031-03-04")).toBe("Mar 4, 2031");
    expect([formatShortDate(null), formatShortDate("someday")]).toEqual(["—", "—"]);
  });
});
