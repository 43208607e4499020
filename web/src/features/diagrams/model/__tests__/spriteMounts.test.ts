import { describe, expect, it } from "vitest";

import { anchorPoint, attachmentFits, canMount, findMount, mountOn, placeByAnchor, placeCentred, supportFits } from "../spriteMounts";
import { artworkAsset } from "../spriteScales";

describe("mounting", () => {
  const camera = placeByAnchor(artworkAsset("camera"), "camera");

  it("places a camera with its anchor's x and its art's top edge on the origin", () => {
    expect(camera.leftCm).toBeCloseTo(-87 * camera.cmPerUnit, 9);
    expect(camera.topCm).toBeCloseTo(0, 9);
    expect(anchorPoint(camera, "camera")).toEqual({ x: expect.closeTo(0, 9), y: expect.closeTo(25.819, 3) });
    expect(camera.mount).toBeNull();
  });

  it("puts a tripod's column tip exactly under the camera's anchor", () => {
    const tripod = mountOn(artworkAsset("tripod"), camera)!;
    expect(tripod.mount).toEqual({ plug: "column-tip", socket: "camera" });
    const tip = anchorPoint(tripod, "column-tip")!;
    const hold = anchorPoint(camera, "camera")!;
    expect(tip.x).toBeCloseTo(hold.x, 9);
    expect(tip.y).toBeCloseTo(hold.y, 9);
  });

  it("carries a placement through a chain", () => {
    const moved = { ...camera, leftCm: camera.leftCm + 40, topCm: camera.topCm - 10 };
    const tripod = mountOn(artworkAsset("tripod-small"), moved)!;
    expect(anchorPoint(tripod, "column-tip")!.x).toBeCloseTo(40, 9);
  });

  it.each([
    [
      "a C-stand base on its arm by the knuckles (the base has no column tip)",
      "c-stand-base",
      "c-stand-arm",
      { plug: "knuckle", socket: "knuckle" },
    ],
    ["an attachment on a head by its throat", "attachment-par", "tungsten-light", { plug: "throat", socket: "emitter-tab" }],
    ["a stand under a head by its yoke", "light-stand", "led", { plug: "column-tip", socket: "yoke" }],
    ["a tripod on the track dolly", "tripod", "dolly-mount", { plug: "column-tip", socket: "base" }],
    ["nothing between two cameras", "dslr", "camera", null],
    ["no tripod under a lamp", "tripod", "table-lamp", null],
  ] as const)("finds %s", (_what, part, host, pair) => {
    expect(findMount(artworkAsset(part), artworkAsset(host))).toEqual(pair);
    expect(canMount(artworkAsset(part), artworkAsset(host))).toBe(pair !== null);
  });

  it("mounts nothing where no pair fits", () => {
    expect(mountOn(artworkAsset("dslr"), camera)).toBeNull();
  });

  it("refuses to place by an anchor the artwork lacks", () => {
    expect(() => placeByAnchor(artworkAsset("table-lamp"), "yoke")).toThrow(
      "table-lamp carries no yoke anchor and cannot be placed on the origin by it",
    );
    expect(anchorPoint(camera, "yoke")).toBeNull();
  });

  it("centres an asset's drawn art on the origin", () => {
    const dolly = placeCentred(artworkAsset("dolly-mount"));
    expect([dolly.leftCm, dolly.topCm]).toEqual([-50, -56.25]);
  });
});

describe("fittings", () => {
  it.each([
    ["camera", "none", true],
    ["camera", "tripod", true],
    ["camera", "dolly", true],
    ["camera", "tripod-small", false],
    ["dslr", "tripod-small", true],
    ["dslr", "lightstand", false],
    ["table-lamp", "tripod", false],
    ["table-lamp", "none", true],
  ] as const)("%s on %s: %s", (artwork, support, fits) => {
    expect(supportFits(artwork, support)).toBe(fits);
  });

  it("fits no attachment on a camera", () => {
    expect(attachmentFits("camera", "none")).toBe(true);
    expect(attachmentFits("camera", "attachment-par")).toBe(false);
  });
});
