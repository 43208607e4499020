import { readFileSync } from "node:fs";
import { join } from "node:path";

import { describe, expect, it } from "vitest";

import { artworkAsset } from "../../../model/spriteScales";
import { clampToStops, poleStops, readPoleTubes, telescopedPole, withinStops } from "../boomPole";

const MARKUP = readFileSync(join(__dirname, "../../../art/boom-arm.svg"), "utf8");
const pole = artworkAsset("boom-arm");
const tubes = readPoleTubes(MARKUP);
const stops = poleStops(tubes, pole.artWidthCm, pole.cmPerUnit);
const VIEW_BOX = { width: pole.viewBoxWidth, height: pole.viewBoxHeight };

const rectX = (markup: string, id: string) => Number(markup.match(new RegExp(`id="${id}"[^>]*\\bx="([^"]*)"`))?.[1]);

describe("the boom pole", () => {
  it("telescopes between 76.92 cm and 195.79 cm", () => {
    expect(stops.longestCm).toBeCloseTo(195.79, 2);
    expect(stops.shortestCm).toBeCloseTo(76.92, 2);
  });

  it.each([
    [100, 100],
    [50, 76.92],
    [250, 195.79],
  ])("clamps %d cm to %d cm", (length, expected) => {
    expect(clampToStops(length, stops)).toBeCloseTo(expected, 2);
    expect(withinStops(length, stops)).toBe(length === expected);
  });

  it("is drawn as authored at its longest", () => {
    expect(telescopedPole(MARKUP, stops.longestCm, stops, pole.cmPerUnit, VIEW_BOX)).toEqual({
      markup: MARKUP,
      cutUnits: 0,
      viewBoxWidth: 672,
    });
  });

  it("at its shortest slides the inner tube fully in, the middle tube and its collar half as far, and cuts the left edge", () => {
    const short = telescopedPole(MARKUP, stops.shortestCm, stops, pole.cmPerUnit, VIEW_BOX);
    expect(short.cutUnits).toBeCloseTo(408, 6);
    expect(rectX(short.markup, "tube-inner")).toBeCloseTo(408, 6);
    expect(rectX(short.markup, "tube-middle")).toBeCloseTo(440, 6);
    expect(rectX(short.markup, "collar-1")).toBeCloseTo(440, 6);
    expect(rectX(short.markup, "tube-outer")).toBe(460);
    expect(short.viewBoxWidth).toBeCloseTo(264, 6);
    expect(short.markup).toMatch(/viewBox="408(\.0+\d*)? 0 264(\.0+\d*)? 24"/);
  });

  it.each([
    ["a missing tube", MARKUP.replace('id="tube-middle"', 'id="tube-other"'), "boom-arm.svg requires authored tube or collar tube-middle"],
    ["a missing collar", MARKUP.replace('id="collar-1"', 'id="collar-x"'), "boom-arm.svg requires authored tube or collar collar-1"],
    ["a middle tube too short", MARKUP.replace(/(id="tube-middle"[^>]*width=")244"/, '$140"'), "boom tubes need room for their collars"],
  ])("refuses an artwork with %s", (_, markup, message) => {
    expect(() => readPoleTubes(markup)).toThrow(message);
  });
});
