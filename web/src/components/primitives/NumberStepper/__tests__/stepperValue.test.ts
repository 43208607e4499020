import { describe, expect, it } from "vitest";
import { clampValue, parseTypedNumber, stepValue } from "../stepperValue";

describe("stepper values", () => {
  it.each([
    [5, 1, 1, 0, 10, 6],
    [10, 1, 1, 0, 10, 10],
    [0, -1, 1, 0, 10, 0],
    [0.2, 1, 0.1, 0, 1, 0.3],
    [1.5, -1, 0.25, 0, 2, 1.25],
    [Number.NaN, 1, 1, 3, 10, 4],
  ])("stepValue(%d, %d, step %d, [%d, %d]) = %d", (value, direction, step, min, max, expected) => {
    expect(stepValue(value, direction as 1 | -1, step, min, max)).toBe(expected);
  });

  it.each([
    ["12", 12],
    [" -3.5 ", -3.5],
    ["", null],
    ["abc", null],
    ["-", null],
    ["Infinity", null],
  ])("parseTypedNumber(%j) = %s", (text, expected) => {
    expect(parseTypedNumber(text)).toBe(expected);
  });

  it("clamps to the lower bound when the bounds cross", () => {
    expect(clampValue(5, 10, 0)).toBe(10);
  });
});
