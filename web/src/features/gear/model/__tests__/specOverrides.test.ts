import { describe, expect, it } from "vitest";

import { EMPTY_SPEC_FORM, parseSpecNumber, specFormFromOverrides, specFormHasData, specOverridesFromForm } from "../specOverrides";

describe("spec overrides", () => {
  it.each([
    ["lbs", 10, { weight_kg: 4.53592, weight_lbs: 10 }],
    ["kg", 2, { weight_kg: 2, weight_lbs: 4.40924 }],
  ] as const)("a weight in %s stores both units unrounded", (unit, weight, expected) => {
    const record = specOverridesFromForm({ ...EMPTY_SPEC_FORM, weight, weight_unit: unit });
    expect(record?.weight_kg).toBeCloseTo(expected.weight_kg, 10);
    expect(record?.weight_lbs).toBeCloseTo(expected.weight_lbs, 10);
    expect(record).toMatchObject({ weight_unit_input: unit, weight_raw: weight });
  });

  it("reopens a pound weight as typed", () => {
    const form = specFormFromOverrides(specOverridesFromForm({ ...EMPTY_SPEC_FORM, weight: 10, weight_unit: "lbs" }));
    expect(form.weight).toBe(10);
    expect(form.weight_unit).toBe("lbs");
  });

  it("stores null when every field is blank", () => {
    expect(specOverridesFromForm({ ...EMPTY_SPEC_FORM, voltage_range: "   ", tech_notes: "" })).toBeNull();
  });

  it("trims texts, keeps zero and the charging time", () => {
    expect(specOverridesFromForm({ ...EMPTY_SPEC_FORM, power_watts: 0, connector_type: " Edison ", charging_time_minutes: 90 })).toEqual({
      power_watts: 0,
      connector_type: "Edison",
      charging_time_minutes: 90,
    });
  });

  it.each([
    [null, { weight: null, weight_unit: "kg" }],
    [{ weight_kg: 3 }, { weight: 3, weight_unit: "kg" }],
    [
      { weight_kg: 3, weight_raw: 6.6, weight_unit_input: "lbs" },
      { weight: 6.6, weight_unit: "lbs" },
    ],
    [
      { power_watts: "lots", voltage_range: 5 },
      { power_watts: null, voltage_range: "" },
    ],
  ])("reads %j into the form", (record, expected) => {
    expect(specFormFromOverrides(record)).toMatchObject(expected);
  });

  it.each([
    ["", null],
    ["  ", null],
    ["abc", null],
    ["2.6", 2.6],
    ["0", 0],
  ])("number field %j holds %j", (text, value) => expect(parseSpecNumber(text)).toBe(value));

  it("counts any filled value but the unit as data", () => {
    expect(specFormHasData({ ...EMPTY_SPEC_FORM, weight_unit: "lbs" })).toBe(false);
    expect(specFormHasData({ ...EMPTY_SPEC_FORM, amps_dc: 0 })).toBe(true);
    expect(specFormHasData({ ...EMPTY_SPEC_FORM, tech_notes: " x " })).toBe(true);
  });
});
