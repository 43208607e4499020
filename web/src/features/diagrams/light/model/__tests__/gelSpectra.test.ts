import { expect, it } from "vitest";
import { conversion, measureGel, neutral, stack, thickness } from "../gelSpectra";
import { cctToXy } from "../locus";
import { blackBody, chromaticity, tristimulus, type Spectrum } from "../spectrum";

function throughXy(kelvin: number, filter: Spectrum) {
  const source = blackBody(kelvin);
  return chromaticity(tristimulus((nm) => source(nm) * filter(nm)));
}

it.each([
  [6500, 3200, 1, 3200],
  [3200, 5600, 1, 5600],
  // Half the film thickness is half the shift in mireds.
  [6500, 3200, 0.5, 2 / (1 / 6500 + 1 / 3200)],
])("converts a %i K source towards %i K at strength %f", (from, to, strength, lands) => {
  const [x, y] = throughXy(from, conversion(from, to, strength));
  const [lx, ly] = cctToXy(lands);
  expect(Math.abs(x - lx)).toBeLessThan(0.003);
  expect(Math.abs(y - ly)).toBeLessThan(0.003);
});

it("scales a conversion filter to pass at most all of the light", () => {
  const cto = conversion(6500, 3200);
  const peak = Math.max(...[380, 500, 650, 780].map(cto));
  expect(peak).toBeCloseTo(1, 9);
});

it.each([
  ["ND 0.3", neutral(0.3), 50],
  ["ND 0.6", neutral(0.6), 25],
  ["two ND 0.3 stacked", stack(neutral(0.3), neutral(0.3)), 25],
  ["ND 0.3 three times as thick", thickness(neutral(0.3), 3), 13],
])("measures %s as %i % transmission, colour unchanged", (_, filter, percent) => {
  const gel = measureGel({ brand: "Test", prefix: "T", series: "Neutral", gels: [] }, { number: "1", name: "ND", filter });
  expect(gel.brightness).toBe(percent);
  expect(gel.xy[0]).toEqual(throughXy(3200, () => 1).map((v) => Math.round(v * 1e4) / 1e4));
});
