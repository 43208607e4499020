import { describe, expect, it } from "vitest";
import { GEL_CATALOGUE, gelById } from "../gelCatalogue";
import { isHex } from "../../light/model/srgb";

// The lights store these ids; a change here is a change to saved diagrams.
const CATALOGUE_SIZE = 57;

/** Each value appears as one unbroken run, so the picker heads each group once. */
function runs(values: readonly string[]): string[] {
  return values.filter((value, i) => value !== values[i - 1]);
}

describe("GEL_CATALOGUE", () => {
  it("holds our gels with unique ids and names", () => {
    expect(GEL_CATALOGUE).toHaveLength(CATALOGUE_SIZE);
    expect(new Set(GEL_CATALOGUE.map((gel) => gel.id)).size).toBe(CATALOGUE_SIZE);
    expect(new Set(GEL_CATALOGUE.map((gel) => gel.name)).size).toBe(CATALOGUE_SIZE);
  });

  it("groups lines and series in unbroken runs", () => {
    expect(runs(GEL_CATALOGUE.map((gel) => gel.brand))).toEqual(["Correction", "Effect"]);
    const series = runs(GEL_CATALOGUE.map((gel) => `${gel.brand}/${gel.series}`));
    expect(new Set(series).size).toBe(series.length);
  });

  it.each(GEL_CATALOGUE.map((gel) => [gel.id, gel] as const))("%s is well formed", (id, gel) => {
    expect(id).toMatch(/^(CC|FX):\d+$/);
    expect(id.endsWith(`:${gel.number}`)).toBe(true);
    expect(isHex(gel.hex)).toBe(true);
    expect(gel.brightness).toBeGreaterThanOrEqual(1);
    expect(gel.brightness).toBeLessThanOrEqual(100);
    for (const [x, y] of gel.xy) {
      expect(x).toBeGreaterThan(0);
      expect(y).toBeGreaterThan(0);
      expect(x + y).toBeLessThan(1);
    }
    expect(gel.fallback).toBe(false);
    expect(gel.sampleSourceK).toEqual([3200, 5600, 6774]);
    expect(gelById(id)).toBe(gel);
  });

  it.each([
    ["CC:151", 71],
    ["CC:152", 50],
    ["CC:153", 25],
    ["CC:154", 13],
    ["CC:155", 6],
  ])("gives the neutral density %s %i % transmission", (id, percent) => {
    expect(gelById(id)?.brightness).toBe(percent);
  });

  it("weakens the tint and dims less as a correction gel gets thinner", () => {
    const ctos = ["CC:100", "CC:101", "CC:102", "CC:103", "CC:104", "CC:105"].map((id) => {
      const gel = gelById(id);
      if (!gel) throw new Error(`missing ${id}`);
      return { brightness: gel.brightness, x: gel.xy[1][0] };
    });
    ctos.slice(1).forEach((thinner, i) => {
      const thicker = ctos[i] ?? thinner;
      expect(thinner.brightness).toBeGreaterThan(thicker.brightness);
      expect(thinner.x).toBeLessThan(thicker.x);
    });
  });
});
