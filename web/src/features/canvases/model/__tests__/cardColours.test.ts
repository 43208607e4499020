import { expect, test } from "vitest";

import { isLightColour, readCardColor } from "../colour";

test.each([
  { cardColor: "#E2C9A6", read: "#E2C9A6" },
  { cardColor: "#abc", read: "#abc" },
  { cardColor: "#11223380", read: "#11223380" },
  { cardColor: "", read: null },
  { cardColor: "red", read: null },
  { cardColor: "#12345", read: null },
  { cardColor: 42, read: null },
  { cardColor: undefined, read: null },
])("card colour $cardColor reads as $read", ({ cardColor, read }) => {
  expect(readCardColor({ meta: { cardColor } })).toBe(read);
});

test.each([
  // The luma is taken without gamma: 0.55 is the line between light and dark.
  { hex: "#ffffff", light: true },
  { hex: "#E2C9A6", light: true },
  { hex: "#fff0", light: true },
  { hex: "#8c8c8c", light: false },
  { hex: "#8e8e8e", light: true },
  { hex: "#E2864A", light: true },
  { hex: "#BD1550", light: false },
  { hex: "#2B2622ff", light: false },
])("$hex is light: $light", ({ hex, light }) => {
  expect(isLightColour(hex)).toBe(light);
});
