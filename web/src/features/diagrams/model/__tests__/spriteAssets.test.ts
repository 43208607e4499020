import { describe, expect, it } from "vitest";

import { SPRITE_REGISTRY } from "../../art/spriteRegistry";
import { DIMENSION_REGISTER, lookupDimension } from "../dimensions";
import { checkAnchors, LIGHT_ASSEMBLY, sizeArtwork, spriteRecord, spriteScale, STAND_ASSEMBLY, type SpriteName } from "../spriteAssets";
import { ARTWORK_SCALES, artworkAsset } from "../spriteScales";

const box = (left: number, top: number, right: number, bottom: number) => ({ left, top, right, bottom });
const close = (actual: object, expected: object, digits = 3) => {
  for (const [key, value] of Object.entries(expected))
    expect((actual as Record<string, number>)[key], key).toBeCloseTo(value as number, digits);
};

describe("the sprite registry", () => {
  it("holds the diagram's equipment artworks", () => {
    const names = Object.keys(SPRITE_REGISTRY);
    for (const name of Object.keys(ARTWORK_SCALES)) expect(names).toContain(name);
    for (const name of ["compass", "attachment-dome", "attachment-lantern"]) expect(names).toContain(name);
  });

  it.each([
    [
      "led",
      [220, 206],
      box(0, 2, 219.037, 205.467),
      { "emitter-tab": { x: 105.001, y: 8 }, yoke: { x: 105, y: 108 } },
      { body: 1, "film-shadow-teal": 5, inset: 1, kodak: 1, shadow: 11 },
    ],
    [
      "camera",
      [156, 268],
      box(0, 0, 155.7, 267.521),
      { camera: { x: 87, y: 134 } },
      { body: 1, "film-shadow-teal": 1, ink: 10, inset: 12, kodak: 12, shadow: 5 },
    ],
    [
      "tripod",
      [567, 492],
      box(15.518, 25.362, 550.744, 491.164),
      { "column-tip": { x: 285.001, y: 195 } },
      { body: 16, "film-shadow-teal": 3, inset: 14, kodak: 1, shadow: 17 },
    ],
    ["dolly-mount", [480, 540], box(0, 0, 480, 540), { base: { x: 305, y: 271 } }, { inset: 2, shadow: 5, structure: 12 }],
    [
      "c-stand-arm",
      [675, 44],
      box(1, 0, 675, 44),
      { "column-tip": { x: 16, y: 22 }, knuckle: { x: 519, y: 22 } },
      { "film-shadow-teal": 1, inset: 1, shadow: 1, structure: 1 },
    ],
    ["track-straight", [452, 880], box(0, 0, 452, 880), {}, { shadow: 3, structure: 2 }],
    ["track-corner", [595, 594], box(0, 0, 594.5, 594), {}, { shadow: 3, structure: 1 }],
  ] as const)("reads %s as drawn", (name, [width, height], extent, anchors, counts) => {
    const record = spriteRecord(name);
    expect(record.file).toBe(`${name}.svg`);
    expect(record.viewBox).toEqual({ width, height });
    close(record.extent, extent);
    expect(Object.keys(record.anchors).sort()).toEqual(Object.keys(anchors).sort());
    for (const [anchor, point] of Object.entries(anchors)) {
      close(record.anchors[anchor as keyof typeof record.anchors]!, point);
      expect(record.anchorIds[anchor as keyof typeof record.anchorIds]).toBe(`rk-anchor-${anchor}`);
    }
    expect(Object.fromEntries(Object.entries(record.fills).map(([token, fill]) => [token, fill.count]))).toEqual(counts);
  });

  it("reads the LED's emitting face and its emitter", () => {
    const { fills } = spriteRecord("led");
    close(fills.body!, box(18.401, 16, 191.087, 182.819));
    close(fills.kodak!, box(67.942, 2, 142.961, 16));
  });
});

describe("the dimension register", () => {
  it("gives each entry's centimetres and refuses an unknown id", () => {
    expect(lookupDimension("led-emitter-width")).toBe(24);
    expect(lookupDimension("c-stand-width")).toBe(200);
    expect(() => lookupDimension("boom-width")).toThrow("no diagram lab dimension named boom-width");
  });

  it("has one entry per id, and only the LED face measured", () => {
    expect(new Set(DIMENSION_REGISTER.map((entry) => entry.id)).size).toBe(DIMENSION_REGISTER.length);
    expect(DIMENSION_REGISTER.filter((entry) => entry.provenance === "measured").map((entry) => entry.id)).toEqual(["led-emitter-width"]);
  });
});

describe("sizing an artwork", () => {
  it.each([
    ["dolly-mount", 480],
    ["chapman-dolly", 706],
    ["led-panel", 498.659],
    ["pavo-2ft", 354],
    ["pavo-4ft", 651],
    ["light-bulb", 71.68],
    ["table-lamp", 275],
    ["desk-lamp", 183],
    ["flashlight", 55],
    ["camera", 155.7],
    ["dslr", 157],
    ["tripod", 535.226],
    ["tripod-small", 503.436],
    ["light-stand", 259.588],
  ] as const)("scales %s by its register width over an art width of %s units", (name, units) => {
    const scale = ARTWORK_SCALES[name]!;
    expect(scale.kind).toBe("art-extent");
    const asset = artworkAsset(name);
    const cm = lookupDimension(asset.dimensionId);
    expect(asset.cmPerUnit).toBeCloseTo(cm / units, 6);
    expect(asset.artWidthCm).toBeCloseTo(cm, 9);
  });

  it("scales light heads and attachments by the LED face, and the C stand by its span", () => {
    expect(spriteScale("attachment-par", LIGHT_ASSEMBLY)).toEqual({
      cmPerUnit: expect.closeTo(24 / 172.6856, 6),
      dimensionId: "led-emitter-width",
    });
    expect(spriteScale("led", LIGHT_ASSEMBLY).cmPerUnit).toBeCloseTo(0.138981, 6);
    expect(spriteScale("boom-arm", STAND_ASSEMBLY)).toEqual({ cmPerUnit: expect.closeTo(200 / 686.451, 6), dimensionId: "c-stand-width" });
    expect(spriteScale("c-stand-base", STAND_ASSEMBLY).cmPerUnit).toBeCloseTo(0.291354, 6);
  });

  it("makes the camera 30 cm across its art and 30.06 × 51.64 cm across its view box", () => {
    const camera = sizeArtwork("camera", "camera.svg", { kind: "art-extent", dimensionId: "camera-width" });
    expect(camera.cmPerUnit).toBeCloseTo(0.192678, 6);
    expect(camera.artWidthCm).toBeCloseTo(30, 9);
    expect(camera.widthCm).toBeCloseTo(30.06, 2);
    expect(camera.heightCm).toBeCloseTo(51.64, 2);
    close(camera.anchors.camera!, { x: 87 * camera.cmPerUnit, y: 134 * camera.cmPerUnit }, 9);
    expect(camera).toMatchObject({
      name: "camera",
      src: "camera.svg",
      dimensionId: "camera-width",
      anchorIds: { camera: "rk-anchor-camera" },
    });
  });

  it("reads the emitter width from the kodak fill, or none", () => {
    expect(artworkAsset("led").emitterWidthCm).toBeCloseTo(2 * 5.21, 1);
    expect(artworkAsset("attachment-barndoors").emitterWidthCm).toBeNull();
  });

  it("refuses an artwork the registry does not hold", () => {
    expect(() => sizeArtwork("speaker" as SpriteName, "", LIGHT_ASSEMBLY)).toThrow(
      "no diagram artwork named speaker; add speaker.svg and regenerate the sprite registry",
    );
  });
});

describe("checkAnchors", () => {
  it.each([
    ["missing", {}],
    ["not a finite point", { camera: { x: Number.NaN, y: 0 } }],
  ])("fails when a required anchor is %s", (_what, anchors) => {
    expect(() => checkAnchors({ name: "dslr", anchors })).toThrow(
      "dslr.svg requires rk-anchor-camera; restore the marker in the source SVG and regenerate the artwork",
    );
  });

  it("passes an artwork that needs none", () => {
    expect(() => checkAnchors({ name: "table-lamp", anchors: {} })).not.toThrow();
  });
});
