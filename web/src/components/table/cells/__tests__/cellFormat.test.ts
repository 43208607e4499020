import { describe, expect, it } from "vitest";

import { formatCellDate, formatCellNumber, type NumberFormatOptions } from "../cellFormat";

describe("formatCellNumber", () => {
  it.each<[number, NumberFormatOptions, string]>([
    [0, {}, "0"],
    [1234.5, { format: "currency" }, "$1,234.50"],
    [1234.5, { format: "currency", currencySymbol: "€", decimals: 0 }, "€1,235"],
    [12.345, { format: "weight" }, "12.3 kg"],
    [12, { format: "weight", unit: "lb" }, "12 lb"],
    [3.25, { format: "power", decimals: 2 }, "3.25 kW"],
    [7.6, { format: "duration" }, "8 h"],
    [1234567.891, { format: "integer" }, "1,234,568"],
    [1.5, {}, "1.5"],
    [1.239, {}, "1.24"],
    [2, { decimals: 1 }, "2.0"],
    [2, { format: "unknown" }, "2"],
  ])("%d with %o reads %s", (value, options, text) => {
    expect(formatCellNumber(value, { locale: "en-US", ...options })).toBe(text);
  });
});

describe("formatCellDate", () => {
  const now = Date.parse("2026-03-10T12:00:00Z");
  const at = (offsetMs: number) => new Date(now + offsetMs);
  it.each<[string, Date | string, string, string]>([
    ["under a minute is just now", at(-30_000), "relative", "just now"],
    ["90 seconds ago rounds to two minutes", at(-90_000), "relative", "2m ago"],
    ["three hours ahead", at(3 * 3_600_000), "relative", "in 3h"],
    ["five days ago", at(-5 * 86_400_000), "relative", "5d ago"],
    ["eight days ago falls back to the date", at(-8 * 86_400_000), "relative", "Mar 2, 2026"],
    ["a date text in the locale's form", "2026-03-10T12:00:00Z", "date", "Mar 10, 2026"],
    ["the ISO day of the UTC form", "2026-03-10T23:30:00-05:00", "iso", "2026-03-11"],
    ["a text that is no date stays as it is", "next Tuesday", "date", "next Tuesday"],
  ])("%s", (_name, value, format, text) => {
    expect(formatCellDate(value, format, now, "en-US")).toBe(text);
  });
});
