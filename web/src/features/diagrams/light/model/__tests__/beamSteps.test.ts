import { describe, expect, it } from "vitest";

import { snapToStep, stepBy, tipCentre, type SliderScale } from "../beamSteps";

const INTENSITY: SliderScale = { min: 0, max: 1, coarseStep: 0.05, fineStep: 0.01 };
const LENGTH: SliderScale = { min: 76.92, max: 195.79, coarseStep: 1, fineStep: 0.1 };

describe("snapToStep", () => {
  it.each([
    [INTENSITY, 0.52, 0.05, 0.5],
    [INTENSITY, 0.53, 0.05, 0.55],
    [INTENSITY, 0.523, 0.01, 0.52],
    [INTENSITY, 1.4, 0.05, 1],
    [INTENSITY, -0.2, 0.05, 0],
    [INTENSITY, 0.3, 0.1, 0.3],
    // The grid starts at the minimum, not at zero.
    [LENGTH, 100, 1, 99.92],
    [LENGTH, 200, 1, 195.79],
  ])("%o: %d on a %d grid gives %d", (scale, value, step, expected) => {
    expect(snapToStep(value, scale, step)).toBe(expected);
  });
});

describe("stepBy", () => {
  it.each([
    [0.52, 0.05, 1, 0.55],
    [0.55, 0.05, 1, 0.6],
    [0.52, 0.05, -1, 0.5],
    [0.5, 0.05, -1, 0.45],
    [0.52, 0.01, 1, 0.53],
    [0.98, 0.05, 1, 1],
    [1, 0.05, 1, 1],
    [0, 0.05, -1, 0],
  ])("from %d with step %d in direction %d goes to %d", (value, step, direction, expected) => {
    expect(stepBy(value, INTENSITY, step, direction as 1 | -1)).toBe(expected);
  });
});

describe("tipCentre", () => {
  it.each([
    [0, "clamp(24px, calc(0% + 6px), calc(100% - 24px))"],
    [0.5, "clamp(24px, calc(50% + 0px), calc(100% - 24px))"],
    [1, "clamp(24px, calc(100% + -6px), calc(100% - 24px))"],
  ])("at %d it is %s", (value, expected) => {
    expect(tipCentre(value, INTENSITY)).toBe(expected);
  });

  it("stays at the start when the range is empty", () => {
    expect(tipCentre(3, { min: 3, max: 3, coarseStep: 1, fineStep: 1 })).toBe("clamp(24px, calc(0% + 6px), calc(100% - 24px))");
  });
});
