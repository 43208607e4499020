import { describe, expect, it } from "vitest";

import { beamAngleFor, beamCone, lightIntensity, radialBeam, tungstenFocus } from "../beam";
import { LIGHT_DEFAULTS } from "../lightProps";

describe("beam angles", () => {
  it.each([
    ["none", 20, 115],
    ["narrow", 80, 30],
    ["spotlight", 30, 36],
    ["spotlight", 19, 19],
    ["spotlight", undefined, 36],
    ["barndoors", 10, 15],
    ["barndoors", 60, 45],
    ["barndoors", undefined, 15],
    ["par", 10, 53],
    ["lantern", 20, 115],
  ] as const)("%s asked for %s stores %s", (attachment, asked, stored) => {
    expect(beamAngleFor(attachment, asked)).toBe(stored);
  });

  it.each([
    [14, 14, 1],
    [53, 53, 0.35],
    [60, 53, 0.35],
    [5, 14, 1],
    [33.5, 33.5, 0.675],
  ])("tungsten focus at %s° is %s° with concentration %s", (asked, angle, concentration) => {
    const focus = tungstenFocus(asked);
    expect(focus.angleDeg).toBe(angle);
    expect(focus.concentration).toBeCloseTo(concentration, 10);
  });
});

describe("the beam cone", () => {
  it("measures the throw from the origin and widens from the mouth", () => {
    const cone = beamCone(600, 90, { planeCm: -10, halfWidthCm: 12 });
    expect(cone.apexY).toBeCloseTo(2, 10);
    expect(cone.farY).toBe(-600);
    expect(cone.farHalfWidth).toBeCloseTo(602, 10);
    expect(cone.reach).toBeCloseTo(602, 10);
    expect(cone.outline).toHaveLength(4);
    expect(cone.outline[0]).toEqual({ x: -12, y: -10 });
  });

  it("never ends behind its mouth", () => {
    expect(beamCone(10, 30, { planeCm: -43.5, halfWidthCm: 12.19 }).farY).toBe(-43.5);
  });

  it("puts the apex 30 m back for a parallel beam and draws a triangle from a point mouth", () => {
    expect(beamCone(400, 0, { planeCm: 0, halfWidthCm: 5 }).apexY).toBe(3000);
    const point = beamCone(400, 60, { planeCm: 0, halfWidthCm: 0 });
    expect(point.apexY).toBe(0);
    expect(point.outline).toHaveLength(3);
  });

  it("bounds the cone by an outset triangle 0.01 cm clear of its edges", () => {
    const cone = beamCone(600, 90, { planeCm: 0, halfWidthCm: 0 });
    const [tip, left, right] = cone.bound;
    expect(tip!.y).toBeCloseTo(0.01 / Math.sin(Math.PI / 4), 10);
    expect(left!.y).toBeCloseTo(-600.01, 10);
    expect(right!.x).toBeCloseTo(600.01 + 0.01 / Math.cos(Math.PI / 4), 10);
  });

  it("lights a 64-sided circle around a radial fixture", () => {
    const { outline, bound } = radialBeam(60);
    expect(outline).toHaveLength(64);
    expect(Math.hypot(outline[16]!.x, outline[16]!.y)).toBeCloseTo(60, 10);
    expect(Math.hypot(bound[0]!.x, bound[0]!.y)).toBeCloseTo(60.01, 10);
  });
});

describe("light intensity", () => {
  const brightness = (id: string) => ({ "CC:103": 50 })[id];
  it.each([
    ["a bare bulb switched off", { fixture: "practical", beamOn: false, beamIntensity: 1 }, 0],
    ["a bare bulb at zero", { fixture: "practical", beamIntensity: 0 }, 0.01],
    ["an LED with one gel", { gels: ["CC:103"], beamIntensity: 0.8 }, 0.4],
    ["the same gel twice", { gels: ["CC:103", "CC:103"] }, 0.25],
    ["an unknown gel", { gels: ["CC:999"] }, 1],
    ["a switched-off LED", { beamOn: false }, 1],
    ["a tungsten flooded to 53°", { fixture: "tungsten", beamAngleDeg: 53 }, 0.35],
    ["an intensity that is no number", { beamIntensity: Number.NaN }, 1],
  ] as const)("of %s", (_what, props, expected) => {
    expect(lightIntensity({ ...LIGHT_DEFAULTS, ...props, gels: [...(("gels" in props && props.gels) || [])] }, brightness)).toBeCloseTo(
      expected,
      10,
    );
  });
});
