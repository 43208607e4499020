import { describe, expect, it } from "vitest";

import { capitalised } from "../capitalised";

describe("capitalised", () => {
  it.each([
    ["camera", "Camera"],
    ["drone-team", "Drone-team"],
    ["dOLLY", "DOLLY"],
    ["", ""],
  ])("%j reads %j", (text, expected) => {
    expect(capitalised(text)).toBe(expected);
  });
});
