import { describe, expect, it } from "vitest";

import { catalogBatchIds, catalogCompleteness, catalogConfidenceBadge } from "../catalogEntry";

const full = {
  weight_kg: 2.6,
  weight_lbs: 5.7,
  power_watts: 55,
  voltage_range: "10.5-34V DC",
  amps_at_120v: 0.5,
  amps_at_240v: 0.25,
  amps_dc: 5.2,
  connector_type: "XLR-4",
  battery_types: ["V-Mount"],
  mount_connector: "PL",
  dimensions_mm: "142x136x149",
};

describe("catalogCompleteness", () => {
  it.each([
    [full, { score: 100, total: 11, filled: 11, criticalMissing: 0 }],
    [
      { ...full, amps_at_120v: "" },
      { score: 91, total: 11, filled: 10, criticalMissing: 0 },
    ],
    [
      { ...full, amps_at_120v: null },
      { score: 91, total: 11, filled: 10, criticalMissing: 1 },
    ],
    [
      { weight_kg: null, power_watts: null },
      { score: 0, total: 11, filled: 0, criticalMissing: 3 },
    ],
    [null, { score: 0, total: 0, filled: 0, criticalMissing: 0 }],
  ])("scores %j", (entry, expected) => {
    expect(catalogCompleteness(entry)).toEqual(expected);
  });
});

describe("catalogConfidenceBadge", () => {
  it.each([
    [null, "Unknown", "unknown"],
    [{ manually_verified: true, confidence: 10 }, "Verified", "verified"],
    [{ manually_verified: false, confidence: 70 }, "High confidence", "high"],
    [{ manually_verified: false, confidence: 40 }, "Community data", "medium"],
    [{ manually_verified: false, confidence: 0.5 }, "Seed data", "low"],
    [{ manually_verified: false, confidence: null }, "Unverified", "unknown"],
  ])("%j reads %s", (entry, label, level) => {
    expect(catalogConfidenceBadge(entry)).toEqual({ label, level });
  });
});

it("batches share one key for the same ids in any order", () => {
  expect(catalogBatchIds(["b", null, "a", "", "b", undefined])).toEqual(["a", "b"]);
});
