import { describe, expect, it } from "vitest";

import { SCENERY_FOOTPRINTS } from "../../art/sceneryFootprints";
import { SPRITE_REGISTRY } from "../../art/spriteRegistry";
import { SCENERY_KINDS, sceneryProps } from "../scenery";
import { OCCLUSION_TABLE } from "../sceneryOcclusion";

// kind, label, width × height (cm), occlusion, bounce, footprint points
const TABLE: [string, string, number, number, string, number, number | null][] = [
  ["couch-corner-left", "Couch left corner", 112.976, 90, "opaque", 0.1, 4],
  ["couch-middle-piece", "Couch middle", 101.122, 90, "opaque", 0.1, 4],
  ["couch-corner-right", "Couch right corner", 112.976, 90, "opaque", 0.1, 4],
  ["person-standing", "Standing person", 41, 24.575, "opaque", 0.08, 30],
  ["person-sitting", "Seated person", 52, 53.778, "opaque", 0.08, 31],
  ["person-laying", "Lying person", 57, 173.192, "none", 0, null],
  ["person-sleeping", "Sleeping person", 57, 115.783, "opaque", 0.08, 105],
  ["chair", "Chair", 45, 48.421, "opaque", 0.12, 25],
  ["fancy-chair", "Fancy chair", 50, 35.852, "opaque", 0.12, 28],
  ["arm-chair", "Armchair", 60, 78.085, "opaque", 0.1, 28],
  ["stool-chair", "Stool", 40, 39.189, "opaque", 0.12, 35],
  ["round-table", "Round table", 120, 120, "opaque", 0.14, 54],
  ["table", "Table", 140, 87.218, "opaque", 0.14, 23],
  ["crafty-table", "Craft table", 183, 66.538, "opaque", 0.14, 19],
  ["dit-gear-table", "DIT gear table", 120, 53.719, "opaque", 0.1, 18],
  ["generator", "Generator", 68, 46.21, "opaque", 0.08, 14],
  ["car", "Car", 460, 207.146, "opaque", 0.1, 64],
  ["hedge", "Hedge", 200, 85.107, "soft", 0, 26],
  ["tree", "Tree", 600, 514.713, "opaque", 0.06, 25],
  ["bed-single", "Single bed", 110, 198.196, "opaque", 0.1, 31],
  ["bed-double", "Double bed", 220, 198.393, "opaque", 0.1, 23],
  ["bed-single-messy", "Messy single bed", 110, 198.196, "opaque", 0.1, 30],
  ["compass", "Compass", 100, 105.076, "none", 0, null],
  ["carpet", "Carpet", 240, 117.862, "none", 0, null],
];

describe("the scenery registry", () => {
  it("lists the kinds in menu order", () => {
    expect(SCENERY_KINDS.map((entry) => entry.kind)).toEqual(TABLE.map(([kind]) => kind));
  });

  it.each(TABLE)("%s is %s, sized from its artwork", (kind, label, w, h, occlusion, bounce, points) => {
    const entry = SCENERY_KINDS.find((e) => e.kind === kind)!;
    expect(entry.label).toBe(label);
    expect(entry.widthCm).toBeCloseTo(w, 3);
    expect(entry.heightCm).toBeCloseTo(h, 3);
    expect(entry.svg).toMatch(/^<svg[\s\S]*<\/svg>\s*$/);
    expect(OCCLUSION_TABLE[entry.kind].occlusion.kind).toBe(occlusion);
    expect(OCCLUSION_TABLE[entry.kind].bounce).toBe(bounce);
    expect(OCCLUSION_TABLE[entry.kind].reason).toMatch(/\.$/);
    const footprint = SCENERY_FOOTPRINTS[entry.kind];
    expect(footprint?.length ?? null).toBe(points);
    for (const [u, v] of footprint ?? []) {
      expect(u).toBeGreaterThanOrEqual(0);
      expect(u).toBeLessThanOrEqual(1);
      expect(v).toBeGreaterThanOrEqual(0);
      expect(v).toBeLessThanOrEqual(1);
    }
  });

  it("scales the couch pieces to 90 cm deep from the middle piece", () => {
    expect(SPRITE_REGISTRY["couch-middle-piece"].extent).toEqual({ left: 0, top: 0, right: 691, bottom: 615 });
    expect(SPRITE_REGISTRY["couch-corner-left"].extent.right - SPRITE_REGISTRY["couch-corner-left"].extent.left).toBe(772);
    expect(SPRITE_REGISTRY["couch-corner-right"].extent.right - SPRITE_REGISTRY["couch-corner-right"].extent.left).toBe(772);
  });

  it("reproduces the sample rows of the middle couch piece and the standing person", () => {
    const tokens = (name: keyof typeof SPRITE_REGISTRY) =>
      Object.fromEntries(Object.entries(SPRITE_REGISTRY[name].fills).map(([token, box]) => [token, box.count]));
    expect(SPRITE_REGISTRY["couch-middle-piece"].viewBox).toEqual({ width: 691, height: 615 });
    expect(tokens("couch-middle-piece")).toEqual({ body: 1, inset: 1, surface: 1 });
    expect(SPRITE_REGISTRY["person-standing"].viewBox).toEqual({ width: 497, height: 300 });
    expect(SPRITE_REGISTRY["person-standing"].extent).toEqual({ left: 0, top: 2.105, right: 497, bottom: 300 });
    expect(tokens("person-standing")).toEqual({ body: 2, structure: 3, surface: 2 });
  });

  it("gives a standing person 41 × 24.575 cm", () => {
    const props = sceneryProps("person-standing");
    expect(props.kind).toBe("person-standing");
    expect(props.w).toBe(41);
    expect(props.h).toBeCloseTo(24.575, 3);
  });
});
