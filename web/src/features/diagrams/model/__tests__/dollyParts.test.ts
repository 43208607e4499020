import { describe, expect, it } from "vitest";

import { DOLLY_PARTS } from "../dollyParts";
import { anchorPoint } from "../spriteMounts";

const near = (point: { x: number; y: number } | null, x: number, y: number) => {
  expect(point!.x).toBeCloseTo(x, 3);
  expect(point!.y).toBeCloseTo(y, 3);
};

describe("the dollies' parts", () => {
  it("centres the track dolly's mount and its tripod on the mount's base point", () => {
    const [mount, tripod] = DOLLY_PARTS.track.parts;
    expect(mount!.alt).toBe("Dolly mount");
    expect(tripod!.alt).toBe("Tripod");
    expect([mount!.asset.leftCm, mount!.asset.topCm, mount!.asset.widthCm, mount!.asset.heightCm]).toEqual([-50, -56.25, 100, 112.5]);
    near(anchorPoint(mount!.asset, "base"), 13.542, 0.208);
    expect(tripod!.asset.artWidthCm).toBeCloseTo(100, 9);
    near(DOLLY_PARTS.track.cameraPoint, 13.891, -11.612);
  });

  it("centres the Chapman dolly on its art, its camera point on its column tip", () => {
    const [dolly] = DOLLY_PARTS.chapman.parts;
    expect(dolly!.alt).toBe("Chapman dolly");
    expect(dolly!.asset.artWidthCm).toBeCloseTo(100, 9);
    expect(dolly!.asset.widthCm).toBeCloseTo(104.108, 3);
    expect(dolly!.asset.heightCm).toBeCloseTo(213.314, 3);
    near(DOLLY_PARTS.chapman.cameraPoint, 1.416, -89.66);
  });

  it("bounds a dolly by all its parts", () => {
    const { bounds } = DOLLY_PARTS.track;
    expect(bounds.x).toBeCloseTo(-50, 9);
    expect(bounds.x + bounds.width).toBeGreaterThan(50);
  });
});
