import { describe, expect, it } from "vitest";

import { cutoverSpanText, utcMinuteText } from "../insights";

const cutover = "2026-08-03T23:08:50Z";
const after = (hours: number) => new Date(Date.parse(cutover) + hours * 3_600_000);

describe("cutoverSpanText", () => {
  it.each([
    [30, "Behaviour is measurable for the last 30 hours, which is still preliminary."],
    [20 * 24, "Behaviour is measurable for the last 20 days."],
    [3 * 24, "Behaviour is measurable for the last 3 days, which is still preliminary."],
    [-5, "Behaviour is measurable for the last under an hour, which is still preliminary."],
  ])("%i hours after the cutover", (hours, text) => {
    expect(cutoverSpanText(cutover, after(hours))).toBe(text);
  });

  it("writes instants to the minute in UTC and leaves unreadable ones alone", () => {
    expect(utcMinuteText(cutover)).toBe("2026-08-03 23:08 UTC");
    expect(utcMinuteText("soon")).toBe("soon");
  });
});
