import { describe, expect, it } from "vitest";

import { gearStatusLabel, gearStatusTone, nextGearStatus } from "../gearStatus";

describe("gear status", () => {
  it.each([
    ["needed", "confirmed", "warning"],
    ["confirmed", "missing", "success"],
    ["missing", "needed", "danger"],
    ["returned", "needed", "neutral"],
    [null, "needed", "neutral"],
  ])("%j cycles to %j with tone %j", (value, next, tone) => {
    expect(nextGearStatus(value)).toBe(next);
    expect(gearStatusTone(value)).toBe(tone);
  });

  it("shows the status capitalised", () => {
    expect(gearStatusLabel("confirmed")).toBe("Confirmed");
  });
});
