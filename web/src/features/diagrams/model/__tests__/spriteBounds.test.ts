import { describe, expect, it } from "vitest";

import { assemblyBounds, placedBounds, rotateAbout } from "../spriteBounds";
import { extentCentre, placeCentred } from "../spriteMounts";
import { artworkAsset } from "../spriteScales";

describe("sprite bounds", () => {
  const mount = placeCentred(artworkAsset("dolly-mount"));

  it("turns a point about another", () => {
    const turned = rotateAbout({ x: 10, y: 0 }, { deg: 90, about: { x: 5, y: 5 } });
    expect(turned.x).toBeCloseTo(10, 9);
    expect(turned.y).toBeCloseTo(10, 9);
  });

  it("gives the placed view box, and swaps its sides when turned 90° about its centre", () => {
    expect(placedBounds(mount)).toEqual({ left: -50, top: -56.25, right: 50, bottom: 56.25 });
    const centre = extentCentre(mount);
    const turned = placedBounds(mount, { deg: 90, about: { x: mount.leftCm + centre.x, y: mount.topCm + centre.y } });
    expect(turned.right - turned.left).toBeCloseTo(112.5, 9);
    expect(turned.bottom - turned.top).toBeCloseTo(100, 9);
  });

  it("unites the items of an assembly, skipping empty ones", () => {
    const shifted = { ...mount, leftCm: mount.leftCm + 100 };
    expect(assemblyBounds([mount, null, { asset: shifted }])).toEqual({ x: -50, y: -56.25, width: 200, height: 112.5 });
  });

  it("is the zero box at the origin for no items", () => {
    expect(assemblyBounds([])).toEqual({ x: 0, y: 0, width: 0, height: 0 });
  });
});
