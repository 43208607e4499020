import { describe, expect, it } from "vitest";

import { isSceneHeading, SCENE_HEADING_PREFIX_ONLY_RE, SCENE_HEADING_PREFIX_RE, splitSceneNumber } from "../sceneHeading";

describe("scene headings", () => {
  it.each([
    ["INT. HOUSE", true],
    ["int house", true],
    ["I/E. CAR", true],
    ["EXT/INT STREET", true],
    ["INT./EXT. PORCH - DUSK", true],
    ["12A. EXT. ROAD", true],
    ["  EST.  ", true],
    ["3) INT. HALL", true],
    ["INTERIOR", false],
    ["EXTRA", false],
    ["INT.HOUSE", false],
    ["12345 INT. HOUSE", false],
    ["THE INT. HOUSE", false],
  ])("%j is a heading: %s", (line, expected) => {
    expect(isSceneHeading(line)).toBe(expected);
  });

  it.each([
    ["12. INT. HOUSE - DAY", { sceneNumber: "12", text: "INT. HOUSE - DAY" }],
    ["12A. INT. HOUSE", { sceneNumber: "12A", text: "INT. HOUSE" }],
    ["  4: EXT. ROAD  ", { sceneNumber: "4", text: "EXT. ROAD" }],
    ["INT. HOUSE #4A#", { sceneNumber: null, text: "INT. HOUSE #4A#" }],
    ["12. The end", { sceneNumber: null, text: "12. The end" }],
  ])("splits %j", (line, expected) => {
    expect(splitSceneNumber(line)).toEqual(expected);
  });

  it("tells a bare prefix from a heading under way", () => {
    expect(SCENE_HEADING_PREFIX_ONLY_RE.test("INT. ")).toBe(true);
    expect(SCENE_HEADING_PREFIX_ONLY_RE.test("INT. H")).toBe(false);
    expect(SCENE_HEADING_PREFIX_RE.exec("12 EXT. ROAD")?.[0]).toBe("12 EXT. ");
  });
});
