import { expect, it } from "vitest";
import { cctToXy } from "../locus";
import { blackBody, chromaticity, tristimulus } from "../spectrum";

// The observer is a fitted curve, good to a few thousandths in chromaticity.
it.each([2000, 3200, 4500, 5600, 6774, 9000])("integrates a %i K black body onto the locus", (kelvin) => {
  const [x, y] = chromaticity(tristimulus(blackBody(kelvin)));
  const [lx, ly] = cctToXy(kelvin);
  expect(Math.abs(x - lx)).toBeLessThan(0.003);
  expect(Math.abs(y - ly)).toBeLessThan(0.003);
});
