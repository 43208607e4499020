import { describe, expect, it } from "vitest";

import { shareExpiryNote, shareLinkDate } from "../model/shareDates";

const NOW = Date.parse("2026-03-10T12:00:00Z");
const hoursFromNow = (hours: number) => new Date(NOW + hours * 3_600_000).toISOString();
const longDate = (iso: string) => new Date(iso).toLocaleDateString(undefined, { day: "numeric", month: "short", year: "numeric" });

describe("shareExpiryNote", () => {
  it.each([
    ["no expiry", hoursFromNow(-48), null, null],
    ["an expiry that does not parse", hoursFromNow(-48), "soon", null],
    ["a passed expiry without a creation time", null, hoursFromNow(-1), "expired"],
    ["an expiry exactly now", hoursFromNow(-48), hoursFromNow(0), "expired"],
    ["a creation time that does not parse", "yesterday", hoursFromNow(24), null],
    ["a link made 12 hours before its expiry", hoursFromNow(-6), hoursFromNow(6), null],
    ["a lifetime a minute short of a day", hoursFromNow(-1), hoursFromNow(23 - 1 / 60), null],
  ])("%s: %s", (_case, createdAt, expiresAt, note) => {
    expect(shareExpiryNote(createdAt, expiresAt, NOW)).toBe(note);
  });

  it.each([
    ["exactly one day", -1, 23],
    ["thirty days", -24, 24 * 29],
  ])("a lifetime of %s names the expiry date", (_case, created, expires) => {
    const expiresAt = hoursFromNow(expires);
    expect(shareExpiryNote(hoursFromNow(created), expiresAt, NOW)).toBe(`expires ${longDate(expiresAt)}`);
  });
});

describe("shareLinkDate", () => {
  it("gives the short month and day", () => {
    const iso = "2026-03-10T12:00:00Z";
    expect(shareLinkDate(iso)).toBe(new Date(iso).toLocaleDateString(undefined, { month: "short", day: "numeric" }));
  });

  it.each([null, undefined, "", "not a date"])("is empty for %s", (value) => {
    expect(shareLinkDate(value)).toBe("");
  });
});
