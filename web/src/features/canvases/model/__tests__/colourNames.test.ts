import { expect, test } from "vitest";

import { nearestColourName } from "../colour";
import { NAMED_COLOURS } from "../namedColours";

test("the list holds 132 distinct names", () => {
  expect(NAMED_COLOURS).toHaveLength(132);
  expect(new Set(NAMED_COLOURS.map(([name]) => name)).size).toBe(132);
});

test.each([
  ["#bd1550", "Raspberry"],
  ["BD1550", "Raspberry"],
  ["#5C8A5A", "Leaf"],
  ["#e2c9a6", "Sand"],
  ["#fefefe", "Pure White"],
  ["#000001", "Pure Black"],
  ["#fe2501", "Scarlet"],
  ["#2b2622", "Espresso"],
  ["#fff", "Untitled colour"],
  ["#e2864aff", "Untitled colour"],
  ["", "Untitled colour"],
  ["#gggggg", "Untitled colour"],
])("%s is named %s", (hex, name) => {
  expect(nearestColourName(hex)).toBe(name);
});
