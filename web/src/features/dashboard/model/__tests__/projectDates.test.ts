import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { calendarDay, formatProjectDates } from "../projectDates";

// West of Greenwich a stored day read as UTC midnight falls on the evening before.
const zone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = "America/Los_Angeles";
});
afterAll(() => {
  process.env.TZ = zone;
});

describe("formatProjectDates", () => {
  it.each([
    ["2026-03-01", "2026-03-14", "01 Mar 26 - 14 Mar 26"],
    ["2026-01-01", "2026-12-31", "01 Jan 26 - 31 Dec 26"],
    ["2026-03-01", null, "No dates set"],
    [null, "2026-03-01", "No dates set"],
    ["soon", "2026-03-01", "No dates set"],
    ["2026-02-30", "2026-03-01", "No dates set"],
  ])("shows %s and %s as %s", (start, end, expected) => {
    expect(formatProjectDates(start, end)).toBe(expected);
  });

  it("reads a stored day as that local calendar day", () => {
    const day = calendarDay("2026-03-01");
    expect([day?.getFullYear(), day?.getMonth(), day?.getDate(), day?.getHours()]).toEqual([2026, 2, 1, 0]);
  });
});
