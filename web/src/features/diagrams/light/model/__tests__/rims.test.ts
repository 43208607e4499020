import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { IDENTITY } from "../affine";
import { sampleOutline } from "../artOutline";
import { collectOccluders, type WallRecord } from "../collectOccluders";
import { computeRimTrims, rimTrims, rimTrimsByOutline } from "../rimTrims";
import { rimWeights } from "../rimWeights";
import { computeOutlineForShape, type SceneryOutline } from "../sceneryOutline";
import { mixLightColours } from "../mixLightColours";
import { rectElement } from "./fixtures/rectElement";

// A 64 × 64 cm chair whose art is a plain square, standing at (−32…32, −232…−168).
const extent = { left: 0, top: 0, right: 64, bottom: 64 };
const chair = (id = "shape:chair"): SceneryOutline =>
  computeOutlineForShape(
    { id, kind: "chair", w: 64, h: 64, pageTransform: { ...IDENTITY, e: -32, f: -232 } },
    { extent, pieces: sampleOutline([rectElement(0, 0, 64, 64)], extent) },
  );
const everywhere: Point[] = [
  { x: -1000, y: -1000 },
  { x: 1000, y: -1000 },
  { x: 1000, y: 1000 },
  { x: -1000, y: 1000 },
];
const light = { axisStart: { x: 0, y: 0 }, outline: everywhere };
// A wall across the light's view of the chair, 100 cm above the light.
const wallBetween = (windows: WallRecord["windows"]): WallRecord => ({
  id: "shape:wall",
  pose: { x: -200, y: -100, rotation: 0, lengthCm: 400 },
  thicknessCm: 20,
  windows,
  doors: [],
});
const highlightsOf = (walls: WallRecord[]) => collectOccluders(walls, [], () => null).highlights;

describe("rimWeights", () => {
  it("weights only the samples facing the light", () => {
    const outline = chair();
    const weights = rimWeights(light, outline, []);
    expect(weights.length).toBeGreaterThan(0);
    for (const w of weights) {
      expect(outline.pieces[w.piece]!.samples[w.sample]!.midpoint.y).toBe(-168);
      expect(w.weight).toBe(1);
    }
  });

  it.each<[string, WallRecord["windows"], number[]]>([
    ["hidden behind a wall", [], []],
    ["behind a window", [{ startCm: 100, lengthCm: 200 }], [0.55]],
  ])("a chair %s", (_, windows, expected) => {
    const weights = rimWeights(light, chair(), highlightsOf([wallBetween(windows)]));
    expect([...new Set(weights.map((w) => w.weight))]).toEqual(expected);
  });

  it("skips samples outside the beam", () => {
    const left: Point[] = [
      { x: -1000, y: -1000 },
      { x: 0, y: -1000 },
      { x: 0, y: 1000 },
      { x: -1000, y: 1000 },
    ];
    const outline = chair();
    const weights = rimWeights({ axisStart: light.axisStart, outline: left }, outline, []);
    expect(weights.length).toBeGreaterThan(0);
    for (const w of weights) expect(outline.pieces[w.piece]!.samples[w.sample]!.midpoint.x).toBeLessThan(0);
  });
});

describe("rimTrims", () => {
  // Lights close above the chair's lit side, so the falloff hardly dims them.
  const axis = { radial: true, axisStart: { x: 0, y: 0 }, axisEnd: { x: 0, y: -1000 }, throwCm: 1e9 };
  const outline = chair();
  const front = rimWeights(light, outline, []);
  const lightOn = (hex: string, keep: (x: number) => boolean) => ({
    hex,
    intensity: 1,
    axis,
    weights: front.filter((w) => keep(outline.pieces[w.piece]!.samples[w.sample]!.midpoint.x)),
  });

  it("mixes two lights where both reach and joins neighbours alike into one trim", () => {
    const trims = computeRimTrims(outline, [lightOn("#FF0000", (x) => x < 10), lightOn("#0000FF", (x) => x > -10)]);
    const mix = mixLightColours([
      { hex: "#FF0000", weight: 1 },
      { hex: "#0000FF", weight: 1 },
    ])!;
    // The chair's bottom edge runs along its path from 1/2 to 3/4, right to left: blue first.
    expect(trims.map((t) => t.hex)).toEqual(["#0000ff", mix.hex, "#ff0000"]);
    for (const t of trims) expect(t.opacity).toBe(0.75);
    expect(trims[0]!.start).toBe(0.5);
    expect(trims[1]!.start).toBe(trims[0]!.end);
    expect(trims[2]!.start).toBe(trims[1]!.end);
    expect(trims[2]!.end).toBe(0.75);
  });

  it("reuses its trims until a light changes", () => {
    const lights = [lightOn("#FF0000", () => true)];
    const first = rimTrims(outline, lights);
    expect(rimTrims(outline, [...lights])).toBe(first);
    expect(rimTrims(outline, [{ ...lights[0]!, intensity: 0.5 }])[0]!.opacity).toBe(0.375);
  });

  it("gives every outline its own trims", () => {
    const other = chair("shape:far");
    const trims = rimTrimsByOutline([outline, other], [{ ...light, hex: "#00FF00", intensity: 1, axis }], highlightsOf([]));
    expect([...trims.keys()]).toEqual(["shape:chair", "shape:far"]);
    expect(trims.get("shape:chair")).toEqual([{ piece: 0, start: 0.5, end: 0.75, hex: "#00ff00", opacity: 0.75 }]);
  });
});
