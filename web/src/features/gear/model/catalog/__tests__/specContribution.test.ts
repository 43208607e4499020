import { describe, expect, it } from "vitest";

import { normalizeSpecInput, type SpecNormalizer } from "../specContribution";

describe("normalizeSpecInput", () => {
  it.each([
    ["weight", "16.1 lbs", 16.1, "lbs", 7.303, "kg"],
    ["weight", "500g", 500, "g", 0.5, "kg"],
    ["weight", "7.3", 7.3, null, 7.3, "kg"],
    ["weight", "2.6 kg", 2.6, "kg", 2.6, "kg"],
    ["weight", "12 oz", 12, "oz", 0.34, "kg"],
    ["power", "1.2kW", 1.2, "kW", 1200, "W"],
    ["power", "575", 575, null, 575, "W"],
    ["current", "4.8 A", 4.8, "A", 4.8, "A"],
    ["duration", "1.5 hours", 1.5, "h", 90, "min"],
    ["duration", "90 min", 90, "min", 90, "min"],
    ["duration", "45 sec", 45, "s", 0.8, "min"],
  ] as const)("%s %j is %d %s, stored as %d %s", (normalizer, raw, typed, unit, converted, target) => {
    expect(normalizeSpecInput(normalizer, raw)).toEqual({
      ok: true,
      value: { value_numeric: typed, value_text: null, unit, normalized_numeric: converted, normalized_unit: target },
    });
  });

  it.each([
    ["weight", "about seven kilos"],
    ["duration", "1-2 hours"],
    ["text", " 100-240V AC "],
  ] as const)("%s %j is kept as text", (normalizer: SpecNormalizer, raw) => {
    expect(normalizeSpecInput(normalizer, raw)).toEqual({
      ok: true,
      value: { value_numeric: null, value_text: raw.trim(), unit: null, normalized_numeric: null, normalized_unit: null },
    });
  });

  it.each([
    ["weight", "2 gallons", '"gallons" is not a unit here. Use kg, g, lbs or oz.'],
    ["power", "5 amps", '"amps" is not a unit here. Use W or kW.'],
  ] as const)("%s %j is refused", (normalizer, raw, error) => {
    expect(normalizeSpecInput(normalizer, raw)).toEqual({ ok: false, error });
  });
});
