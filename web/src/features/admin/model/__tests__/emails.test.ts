import { describe, expect, it } from "vitest";

import { emailStatusBadge, engagementRange, engagementTotals, isHighBounce } from "../emails";
import { percentText, ratio } from "../figures";

const now = new Date("2026-03-10T15:30:00Z");

describe("engagementRange", () => {
  it.each([
    [
      "a custom range runs to the end of its To day",
      { custom: true, from: "2026-03-01", to: "2026-03-05" },
      { start: "2026-03-01T00:00:00.000Z", end: "2026-03-06T00:00:00.000Z", label: "2026-03-01 to 2026-03-05" },
    ],
    [
      "a one-day custom range covers that whole day",
      { custom: true, from: "2026-03-05", to: "2026-03-05" },
      { start: "2026-03-05T00:00:00.000Z", end: "2026-03-06T00:00:00.000Z", label: "2026-03-05 to 2026-03-05" },
    ],
    [
      "Custom with only a From day keeps the preset",
      { custom: true, from: "2026-03-01", to: "" },
      { start: "2026-02-08T15:30:00.000Z", end: "2026-03-10T15:30:00.000Z", label: "Last 30 days" },
    ],
    [
      "filled days without the custom flag keep the preset",
      { custom: false, from: "2026-03-01", to: "2026-03-05" },
      { start: "2026-02-08T15:30:00.000Z", end: "2026-03-10T15:30:00.000Z", label: "Last 30 days" },
    ],
  ])("%s", (_, input, expected) => {
    expect(engagementRange(30, input.custom, input.from, input.to, now)).toEqual(expected);
  });
});

describe("emailStatusBadge", () => {
  it.each([
    [{ send_error: "smtp refused", delivered_at: "2026-03-01T00:00:00Z" }, "Send error"],
    [{ first_clicked_at: "2026-03-01T00:00:00Z", bounced_at: "2026-03-01T00:00:00Z" }, "Bounced"],
    [{ complained_at: "x", bounced_at: "x" }, "Complained"],
    [{ failed_at: "x", first_opened_at: "x" }, "Failed"],
    [{ first_clicked_at: "x", first_opened_at: "x" }, "Clicked"],
    [{ first_opened_at: "x", delivered_at: "x" }, "Opened"],
    [{ delivered_at: "x", delayed_at: "x" }, "Delivered"],
    [{ delayed_at: "x" }, "Delayed"],
    [{}, "Queued"],
  ])("%o reads %s", (email, label) => {
    expect(emailStatusBadge(email).label).toBe(label);
  });
});

describe("engagement figures", () => {
  it("sums the kinds and leaves the opened and clicked sub-lines empty with nothing delivered", () => {
    const totals = engagementTotals([
      { kind: "callsheet", sent: 4, delivered: 0, opened: 2, clicked: 0, bounced: 0 },
      { kind: "invite", sent: 1, delivered: 0, opened: 0, clicked: 0, bounced: 1 },
    ]);
    expect(totals).toEqual({ sent: 5, delivered: 0, opened: 2, clicked: 0, bounced: 1 });
    expect(percentText(ratio(totals.opened, totals.delivered))).toBe("");
    expect(percentText(ratio(totals.bounced, totals.sent))).toBe("20.0%");
  });

  it.each([
    [2, true],
    [1.9, false],
    [null, false],
  ])("a bounce rate of %s is highlighted: %s", (rate, high) => {
    expect(isHighBounce(rate)).toBe(high);
  });
});
