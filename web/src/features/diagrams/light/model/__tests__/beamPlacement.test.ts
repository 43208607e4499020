import { describe, expect, it } from "vitest";

import { wallOccluderRuns } from "../../../model/openings";
import { APEX_CLEARANCE, type BeamWall, mouthInWall, placementBlocked, visibilityApex } from "../beamPlacement";
import { computeVisibilityBands } from "../visibilityBands";

// A wall 20 cm thick along y = 0 from x = -200 to 200, a window from x = -50 to 50.
const wall: BeamWall = {
  pose: { x: -200, y: 0, rotation: 0, lengthCm: 400 },
  thicknessCm: 20,
  windows: [{ startCm: 150, lengthCm: 100 }],
  doors: [],
};
const runs = wallOccluderRuns(wall.pose, wall.thicknessCm, wall.windows, wall.doors);

describe("visibilityApex", () => {
  it("keeps the cone's apex when no wall is between it and the light", () => {
    expect(visibilityApex({ x: 100, y: -50 }, { x: 100, y: -20 }, runs)).toEqual({ x: 100, y: -20 });
  });

  it("pulls the apex just in front of a wall the light is pushed against", () => {
    // The light stands 5 cm in front of the wall's face (y = -10); its apex would lie behind it.
    const apex = visibilityApex({ x: 100, y: -15 }, { x: 100, y: 40 }, runs);
    expect(apex.x).toBe(100);
    expect(apex.y).toBeCloseTo(-10 - APEX_CLEARANCE, 9);
  });

  it("stops the pulled-in beam from leaking behind the wall", () => {
    const apex = visibilityApex({ x: 100, y: -15 }, { x: 100, y: 40 }, runs);
    const bound = [
      { x: 100, y: 41 },
      { x: -400, y: -600 },
      { x: 600, y: -600 },
    ];
    const bands = computeVisibilityBands(apex, bound, runs);
    const behind = bands.flatMap((b) => b.points).filter((p) => p.y > -10 + 1e-6 && Math.abs(p.x) > 50);
    expect(behind).toEqual([]);
  });
});

describe("placementBlocked", () => {
  const mouth = (x: number, y: number) => ({ mouthLeft: { x: x - 12, y }, mouthRight: { x: x + 12, y } });
  it.each([
    ["a mouth clear of the wall", mouth(120, -30), false],
    ["a mouth across the wall's solid part", mouth(120, 5), true],
    ["a mouth in the window's opening", mouth(0, 0), false],
    ["a mouth past the wall's end", mouth(230, 0), false],
    ["a mouth half over the window's edge", mouth(55, 0), true],
  ])("%s", (_, m, blocked) => {
    expect(mouthInWall(m.mouthLeft, m.mouthRight, [wall])).toBe(blocked);
    expect(placementBlocked({ radial: false, bandCount: 1, ...m }, [wall])).toBe(blocked);
  });

  it("blocks a light with no bands, and never a radial light for its mouth", () => {
    expect(placementBlocked({ radial: true, bandCount: 0, ...mouth(500, 500) }, [wall])).toBe(true);
    expect(placementBlocked({ radial: true, bandCount: 1, ...mouth(120, 0) }, [wall])).toBe(false);
  });

  it("lets a mouth stand in an open door but not in a closed one", () => {
    const door = (open: boolean): BeamWall => ({ ...wall, windows: [], doors: [{ startCm: 150, lengthCm: 100, open }] });
    expect(mouthInWall({ x: -12, y: 0 }, { x: 12, y: 0 }, [door(true)])).toBe(false);
    expect(mouthInWall({ x: -12, y: 0 }, { x: 12, y: 0 }, [door(false)])).toBe(true);
  });
});
