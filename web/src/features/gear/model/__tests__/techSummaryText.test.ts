import { describe, expect, it } from "vitest";

import { EMPTY_TECH_SUMMARY } from "../equipment";
import { hasTechTotals, techCardText, techStripChips } from "../techSummaryText";

const summary = {
  ...EMPTY_TECH_SUMMARY,
  total_weight_kg: 12.34,
  total_watts: 1500,
  total_amps_120v: 12.5,
  total_amps_240v: 6.25,
  estimated_circuits_120v: 1,
  estimated_circuits_240v: 1,
  unlinked_count: 2,
  missing_weight_count: 0,
  missing_power_count: 1,
  missing_specs_count: 3,
  household_unsafe_count: 1,
  dedicated_circuit_count: 2,
};

describe("technical summary text", () => {
  it("shows only chips above zero, and nothing at all for an empty summary", () => {
    expect(techStripChips(summary).map((chip) => [chip.text, chip.tooltip])).toEqual([
      ["12.3 kg", "Total weight"],
      ["1500 W", "Total power draw"],
      ["12.5 A", "12.5A @ 120V · ~1 circuit"],
      ["3 missing", "2 unlinked · 0 missing weight · 1 missing power"],
      ["Warnings", "1 not household-safe · 2 need dedicated circuit"],
    ]);
    expect(techStripChips(EMPTY_TECH_SUMMARY)).toEqual([]);
    expect(hasTechTotals(EMPTY_TECH_SUMMARY)).toBe(false);
  });

  it("writes the card's tiles, singulars and the missing line", () => {
    expect(techCardText(summary)).toEqual({
      weight: "12.3 kg",
      weightLbs: "27.2 lbs",
      power: "1500 W",
      powerKw: "1.5 kW",
      amps120: "12.5 A",
      circuits120: "~1 circuit (15A each)",
      amps240: "6.3 A",
      circuits240: "~1 circuit (20A each)",
      warnings: ["1 item not safe on household circuits", "2 items require dedicated circuit"],
      missing: "2 unlinked · 1 missing power",
    });
  });

  it("uses an em dash for zero weight and power", () => {
    const text = techCardText({ ...EMPTY_TECH_SUMMARY, total_watts: 999 });
    expect([text.weight, text.weightLbs, text.power, text.powerKw, text.missing]).toEqual(["—", null, "999 W", null, null]);
  });
});
