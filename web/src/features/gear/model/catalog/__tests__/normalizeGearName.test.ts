import { describe, expect, it } from "vitest";

import { normalizeGearName } from "../normalizeGearName";

describe("normalizeGearName", () => {
  it.each([
    ["ARRI Alexa-Mini/LF (2x)", "arri alexa mini lf 2x"],
    ["  Aputure\\LS  600d\u2014Pro ", "aputure ls 600d pro"],
    ['Matthews C-Stand 40"', "matthews c stand 40"],
    ["Café light", "caf light"],
    ["a.b\tc", "abc"],
    ["--/--", ""],
  ])("keys %j as %j", (name, key) => {
    expect(normalizeGearName(name)).toBe(key);
  });
});
