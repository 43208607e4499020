import { describe, expect, it } from "vitest";
import { COLOR_PRESETS, hexToHsv, hsvToHex, parseHex, pickerPosition } from "../colorModel";

describe("colour model", () => {
  it.each([
    ["#ABCDEF", "#abcdef"],
    ["  12ab9f ", "#12ab9f"],
    ["#12ab9", null],
    ["#12ab9g", null],
    ["##123456", null],
  ])("parseHex(%j) = %s", (text, expected) => {
    expect(parseHex(text)).toBe(expected);
  });

  it.each([
    ["#ff0000", { h: 0, s: 100, v: 100 }],
    ["#00ff00", { h: 120, s: 100, v: 100 }],
    ["#000000", { h: 0, s: 0, v: 0 }],
    ["not a colour", { h: 0, s: 0, v: 0 }],
  ])("hexToHsv(%s)", (hex, expected) => {
    expect(hexToHsv(hex)).toEqual(expected);
  });

  it("round-trips every preset", () => {
    for (const { hex } of COLOR_PRESETS) expect(hsvToHex(hexToHsv(hex))).toBe(hex);
  });
});

describe("pickerPosition", () => {
  const viewport = { width: 1000, height: 800 };

  it.each([
    ["above a low anchor, centred", { left: 400, top: 500, width: 40, bottom: 530 }, { left: 300, top: 184 }],
    ["below an anchor near the top", { left: 400, top: 100, width: 40, bottom: 130 }, { left: 300, top: 138 }],
    ["8 px inside the right edge", { left: 980, top: 500, width: 20, bottom: 520 }, { left: 752, top: 184 }],
    ["8 px inside the left edge", { left: 0, top: 500, width: 20, bottom: 520 }, { left: 8, top: 184 }],
  ])("%s", (_name, anchor, expected) => {
    expect(pickerPosition(anchor, viewport)).toEqual(expected);
  });

  it("sits at 8, 8 without an anchor and on the lower bound in a window too small for it", () => {
    expect(pickerPosition(null, viewport)).toEqual({ left: 8, top: 8 });
    expect(pickerPosition({ left: 50, top: 100, width: 10, bottom: 110 }, { width: 200, height: 200 })).toEqual({ left: 8, top: 8 });
  });
});
