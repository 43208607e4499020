import { describe, expect, it } from "vitest";

import { LIGHT_DEFAULTS, type LightProps } from "../lightProps";
import { nametagFields } from "../nametagFields";
import { layoutNametag, type TextSize } from "../nametagLayout";
import { placeNametag } from "../nametagPlacement";

const light = (over: Partial<LightProps>): LightProps => ({ ...LIGHT_DEFAULTS, ...over });

describe("nametagFields", () => {
  it.each<[string, Partial<LightProps>, [string, string, string][]]>([
    ["a bare daylight LED shows its temperature", {}, [["temperature", "thermometer", "5600 K"]]],
    [
      "a preset name is trimmed and its inner spaces collapsed",
      { presetName: "  Warm \t key  ", beamCct: 3199.6 },
      [
        ["name", "saved", "Warm key"],
        ["temperature", "thermometer", "3200 K"],
      ],
    ],
    ["a blank preset name shows nothing", { presetName: "   " }, [["temperature", "thermometer", "5600 K"]]],
    ["hsic keeps the temperature", { beamMode: "hsic", beamCct: 4300 }, [["temperature", "thermometer", "4300 K"]]],
    ["rgb has no temperature", { beamMode: "rgb", attachment: "dome" }, [["attachment", "lightbulb", "Dome"]]],
    [
      "an attachment shows its label with its icon",
      { attachment: "narrow", presetName: "Rim" },
      [
        ["name", "saved", "Rim"],
        ["temperature", "thermometer", "5600 K"],
        ["attachment", "attachment-1", "narrow"],
      ],
    ],
    ["rgb without a name or attachment has no tag", { beamMode: "rgb" }, []],
  ])("%s", (_, over, expected) => {
    expect(nametagFields(light(over)).map((f) => [f.key, f.icon, f.text])).toEqual(expected);
  });
});

// Texts measure 6 px a character and wrap at the field's 288 px, or at "|", into 14 px lines.
const measure = (text: string): TextSize => {
  const lines = text.split("|").flatMap((line) => Array.from({ length: Math.max(1, Math.ceil((line.length * 6) / 288)) }, () => line));
  return { width: Math.min(288, Math.max(...lines.map((line) => line.length * 6))), height: lines.length * 14 };
};
const fieldsOf = (...lengths: number[]) =>
  lengths.map((n, i) => ({ key: "name" as const, icon: "saved" as const, text: String.fromCharCode(97 + i).repeat(n) }));

describe("layoutNametag", () => {
  it("has no tag without fields", () => {
    expect(layoutNametag([], measure)).toBeNull();
  });

  it.each<[string, number[], { width: number; height: number }, [number, number, number, number][]]>([
    // 6 characters: ceil(36) + 16 = 52 wide, one line.
    ["one short field", [6], { width: 68, height: 22 }, [[8, 4, 52, 14]]],
    [
      "fields 10 px apart on one row",
      [6, 10],
      { width: 68 + 10 + 76, height: 22 },
      [
        [8, 4, 52, 14],
        [70, 4, 76, 14],
      ],
    ],
    // 20 + 16 = 136 and 30 + 16 = 196: together with the gap 342, past 304.
    [
      "a field that would pass 304 px starts a new row 4 px lower",
      [20, 30],
      { width: 196 + 16, height: 14 + 4 + 14 + 8 },
      [
        [8, 4, 136, 14],
        [8, 22, 196, 14],
      ],
    ],
    // 48 characters measure 288: a field of 304, the most a row holds.
    ["a field exactly 304 wide fills its row", [48], { width: 320, height: 22 }, [[8, 4, 304, 14]]],
    // 100 characters wrap into three lines; the field stays 304 wide.
    [
      "a long text wraps inside a field capped at 304",
      [100, 3],
      { width: 320, height: 42 + 4 + 14 + 8 },
      [
        [8, 4, 304, 42],
        [8, 50, 34, 14],
      ],
    ],
  ])("%s", (_, lengths, size, boxes) => {
    const layout = layoutNametag(fieldsOf(...lengths), measure)!;
    expect({ width: layout.width, height: layout.height }).toEqual(size);
    expect(layout.fields.map((f) => [f.x, f.y, f.width, f.height])).toEqual(boxes);
  });

  it("makes a row as tall as its tallest field and starts the next row below it", () => {
    const fields = ["aa", "bb|bb|bb", "c".repeat(45)].map((text) => ({ key: "name" as const, icon: "saved" as const, text }));
    const layout = layoutNametag(fields, measure)!;
    expect(layout.fields.map((f) => [f.x, f.y, f.width, f.height])).toEqual([
      [8, 4, 28, 14],
      [46, 4, 28, 42],
      [8, 50, 286, 14],
    ]);
    expect({ width: layout.width, height: layout.height }).toEqual({ width: 302, height: 42 + 4 + 14 + 8 });
  });

  it("keeps each field's key, icon and text", () => {
    const fields = nametagFields(light({ presetName: "Key", attachment: "spotlight" }));
    const layout = layoutNametag(fields, measure)!;
    expect(layout.fields.map(({ key, icon, text }) => ({ key, icon, text }))).toEqual(fields);
  });
});

describe("placeNametag", () => {
  const bounds = { x: -12, y: -20, width: 24, height: 40 };
  const tag = { width: 60, height: 22 };
  const rad = (deg: number) => (deg * Math.PI) / 180;

  it.each([
    ["upright", 0, "right"],
    ["turned 15° (not yet facing right)", 15, "right"],
    ["facing right", 90, "left"],
    ["turned 55° to the right", 55, "left"],
    ["facing left", -90, "right"],
    ["facing down", 180, "right"],
  ] as const)("a light %s gets its tag on the %s", (_, deg, side) => {
    expect(placeNametag(bounds, rad(deg), tag).side).toBe(side);
  });

  it("sits 10 px right of an upright light, vertically centred", () => {
    const placed = placeNametag(bounds, 0, tag);
    expect(placed.origin).toEqual({ x: 22, y: -11 });
    expect(placed.corners).toEqual([
      { x: 22, y: -11 },
      { x: 82, y: -11 },
      { x: 82, y: 11 },
      { x: 22, y: 11 },
    ]);
    expect(placed.turnDeg).toBe(-0);
  });

  it("stays upright on the page beside a light facing right", () => {
    const placed = placeNametag(bounds, rad(90), tag);
    // On the page the light spans x -20..20, so the tag's left edge is at -20 - 10 - 60.
    const onPage = placed.corners.map(({ x, y }) => ({ x: -y, y: x }));
    const expected = [
      { x: -90, y: -11 },
      { x: -30, y: -11 },
      { x: -30, y: 11 },
      { x: -90, y: 11 },
    ];
    onPage.forEach((p, i) => {
      expect(p.x).toBeCloseTo(expected[i]!.x, 9);
      expect(p.y).toBeCloseTo(expected[i]!.y, 9);
    });
    expect(placed.turnDeg).toBeCloseTo(-90, 9);
  });
});
