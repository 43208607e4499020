import { describe, expect, it } from "vitest";

import { type LightContribution, mixLightColours } from "../mixLightColours";

describe("mixLightColours", () => {
  it.each<[string, LightContribution[], { hex: string; opacity: number } | null]>([
    [
      "equal colours, lower-cased",
      [
        { hex: "#FFAA00", weight: 0.4 },
        { hex: "#ffaa00", weight: 0.4 },
      ],
      { hex: "#ffaa00", opacity: 0.59375 },
    ],
    [
      "two colours in linear light, not in their encoded values",
      [
        { hex: "#FF0000", weight: 0.5 },
        { hex: "#0000FF", weight: 0.5 },
      ],
      { hex: "#bc00bc", opacity: 0.75 },
    ],
    [
      "the stronger light weighs more",
      [
        { hex: "#FF0000", weight: 3 },
        { hex: "#0000FF", weight: 1 },
      ],
      { hex: "#e10089", opacity: 0.75 },
    ],
    ["a light too faint to show", [{ hex: "#FFFFFF", weight: 0.01 }], null],
    ["no light", [], null],
  ])("%s", (_, contributions, expected) => {
    expect(mixLightColours(contributions)).toEqual(expected);
  });
});
