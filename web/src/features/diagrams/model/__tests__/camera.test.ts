import { describe, expect, it } from "vitest";

import { CAMERA_KINDS, type CameraProps, changeCameraKind, coneHandle, dragCone, fovValueText, lensMm, throwValueText } from "../camera";
import { CAMERA_DEFAULTS } from "../records";

describe("lensMm", () => {
  it.each([
    [40, 49],
    [54, 35],
    [8, 257],
    [100, 15],
  ])("gives a %s° field of view the %s mm full-frame lens", (fov, mm) => {
    expect(lensMm(fov)).toBe(mm);
  });
});

describe("the cone handle", () => {
  it("sits at the right-hand far corner of the view", () => {
    const handle = coneHandle(CAMERA_DEFAULTS);
    expect(handle.y).toBe(-900);
    expect(handle.x).toBeCloseTo(900 * Math.tan((20 * Math.PI) / 180), 9);
  });

  it.each([
    ["back to where it was", { x: 327.57, y: -900 }, 900, 40],
    ["straight ahead", { x: 0, y: -500 }, 500, 8],
    ["behind the camera", { x: 30, y: 40 }, 50, 100],
    ["far out to the side", { x: 2000, y: -100 }, 100, 100],
    ["beyond the longest throw", { x: 100, y: -5000 }, 3000, 8],
  ])("clamps a drag %s", (_, point, throwCm, fovDeg) => {
    const dragged = dragCone(point);
    expect(dragged.throwCm).toBe(throwCm);
    expect(dragged.fovDeg).toBeCloseTo(fovDeg, 1);
  });
});

describe("changeCameraKind", () => {
  const cinema: CameraProps = CAMERA_DEFAULTS;
  it.each([
    ["moves untouched defaults to the DSLR's", cinema, "dslr", { kind: "dslr", throwCm: 600, fovDeg: 54, support: "none" }, []],
    [
      "keeps a changed distance",
      { ...cinema, throwCm: 500, support: "tripod" },
      "dslr",
      { kind: "dslr", throwCm: 500, fovDeg: 54, support: "tripod" },
      [],
    ],
    [
      "drops a stand the cinema camera cannot take",
      { kind: "dslr", throwCm: 600, fovDeg: 54, support: "tripod-small" },
      "cinema",
      { kind: "cinema", throwCm: 900, fovDeg: 40, support: "none" },
      ["Small tripod"],
    ],
  ] as const)("%s", (_, props, kind, expected, dropped) => {
    expect(changeCameraKind(props, kind)).toEqual({ props: expected, dropped });
  });
});

describe("the popover's value texts", () => {
  it.each([
    [fovValueText(40), "40.0 deg, approx. 49mm"],
    [fovValueText(54.25), "54.3 deg, approx. 35mm"],
    [throwValueText(900), "9.00 m"],
    [throwValueText(1234), "12.34 m"],
  ])("reads %s", (text, expected) => {
    expect(text).toBe(expected);
  });
});

describe("the camera kinds' artworks", () => {
  it.each([
    ["cinema", 25.819, ["none", "tripod"]],
    ["dslr", 9.841, ["none", "tripod", "tripod-small"]],
  ] as const)("hold a %s camera %s cm behind its origin and offer the stands it can mount", (kind, behind, stands) => {
    expect(CAMERA_KINDS[kind].anchorBehindCm).toBeCloseTo(behind, 3);
    expect(CAMERA_KINDS[kind].stands).toEqual(stands);
  });
});
