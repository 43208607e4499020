import { describe, expect, it } from "vitest";
import { cctToXy, xyToHex } from "../locus";
import { filterThroughGels, gelFilteredColour, gelXyAt } from "../gelFilter";
import type { GelRecord } from "../gelRecord";
import { hexToLinear, parseHex } from "../srgb";

const white = (kelvin: number) => xyToHex(cctToXy(kelvin));
const WHITE_5600 = white(5600);

/** Where a conversion filter rated `from` → `to` takes a source: the same shift in mireds. */
function converted(source: number, from: number, to: number): number {
  return 1e6 / (1e6 / source + 1e6 / to - 1e6 / from);
}

/** The temperature half a conversion's mired shift away from `from`, as a half-strength film rates. */
function halfway(from: number, to: number): number {
  return (2 * from * to) / (from + to);
}

/** Distance between two colours in linear channels. */
function distance(a: string, b: string): number {
  const [p, q] = [hexToLinear(a), hexToLinear(b)];
  return Math.hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

function blueness(hex: string): number {
  const [r, , b] = parseHex(hex);
  return b - r;
}

// A gel whose every sample sits on the locus at its source temperature: it only dims.
const CLEAR: GelRecord = {
  id: "TEST:1",
  brand: "Test",
  series: "Clear",
  number: "1",
  name: "Clear",
  hex: "#FFFFFF",
  brightness: 55,
  xy: [cctToXy(3200), cctToXy(5600), cctToXy(6774)],
  fallback: false,
  sampleSourceK: [3200, 5600, 6774],
};

describe("gelFilteredColour", () => {
  it("passes the source through when no gel is fitted", () => {
    expect(gelFilteredColour("#12AB34", 5600, [])).toEqual({ colour: "#12AB34", transmission: 1 });
  });

  it.each([
    // Full CTO, rated 6500 K → 3200 K.
    [5600, "CC:101", converted(5600, 6500, 3200)],
    [6500, "CC:101", 3200],
    [6774, "CC:103", converted(6774, 6500, halfway(6500, 3200))],
    // Full CTB, rated 3200 K → 5600 K.
    [3200, "CC:111", 5600],
    [5600, "CC:113", converted(5600, 3200, halfway(3200, 5600))],
  ])("takes a %i K source through %s to the white of %i K", (source, id, kelvin) => {
    const { colour } = gelFilteredColour(white(source), source, [id]);
    // The whites of 3200 K and 5600 K lie about 0.5 apart on this measure.
    expect(distance(colour, white(kelvin))).toBeLessThan(0.04);
  });

  it("dims by the gel's transmission", () => {
    expect(gelFilteredColour(WHITE_5600, 5600, ["CC:101"]).transmission).toBe(0.36);
  });

  it("applies a repeated gel twice: bluer, still full brightness, transmissions multiplied", () => {
    const one = gelFilteredColour(WHITE_5600, 5600, ["CC:111"]);
    const two = gelFilteredColour(WHITE_5600, 5600, ["CC:111", "CC:111"]);
    expect(blueness(two.colour)).toBeGreaterThan(blueness(one.colour));
    expect(Math.max(...parseHex(two.colour))).toBe(1);
    expect(two.transmission).toBeCloseTo(one.transmission ** 2, 12);
  });

  it.each([
    [["CC:999"], 1],
    [["CC:152", "CC:999"], 0.5],
    [["CC:152", "CC:152", "CC:152", "CC:152"], 0.125],
  ])("counts %o as a transmission of %f", (ids, transmission) => {
    const result = gelFilteredColour(WHITE_5600, 5600, ids);
    expect(result.transmission).toBeCloseTo(transmission, 12);
    expect(result.colour).toBe(WHITE_5600);
  });

  it.each([[["CC:101"]], [[]]])("refuses a source that is not a colour, gels %o", (ids) => {
    expect(() => gelFilteredColour("white", 5600, ids)).toThrow("expected source #RRGGBB, got white");
  });

  it("reads an unreadable temperature as the lowest sample", () => {
    expect(gelFilteredColour("#FFFFFF", Number.NaN, ["CC:111"])).toEqual(gelFilteredColour("#FFFFFF", 3200, ["CC:111"]));
  });
});

describe("filterThroughGels", () => {
  it.each([1000, 3200, 5600, 6774, 12000])("leaves the colour of a %i K source alone through a gel on the locus", (cct) => {
    const source = xyToHex(cctToXy(Math.min(6774, Math.max(3200, cct))));
    const out = filterThroughGels(source, cct, [CLEAR, CLEAR]);
    expect(distance(out.colour, source)).toBeLessThan(0.01);
    expect(out.transmission).toBeCloseTo(0.3025, 12);
  });

  it.each([
    [3200, CLEAR.xy[0]],
    [5600, CLEAR.xy[1]],
    [6774, CLEAR.xy[2]],
  ])("reads the sample at %i K", (kelvin, xy) => {
    expect(gelXyAt(CLEAR, kelvin)).toEqual(xy);
  });

  it("interpolates between neighbouring samples", () => {
    const mid = gelXyAt(CLEAR, 4400);
    expect(mid[0]).toBeCloseTo((CLEAR.xy[0][0] + CLEAR.xy[1][0]) / 2, 12);
    const above = gelXyAt(CLEAR, 6187);
    expect(above[1]).toBeCloseTo((CLEAR.xy[1][1] + CLEAR.xy[2][1]) / 2, 12);
  });
});
