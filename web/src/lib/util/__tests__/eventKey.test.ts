import { describe, expect, it } from "vitest";
import { eventCodeKey, eventKey } from "../eventKey";

describe("keyboard helpers", () => {
  it.each([
    [{ key: "K" }, "k"],
    [{ key: "Escape" }, "escape"],
    [{ key: undefined }, ""],
    [{}, ""],
  ])("eventKey(%j) = %j", (event, expected) => {
    expect(eventKey(event)).toBe(expected);
  });

  it.each([
    [{ code: "KeyK" }, "keyk"],
    [{ code: "Digit1" }, "digit1"],
    [{}, ""],
  ])("eventCodeKey(%j) = %j", (event, expected) => {
    expect(eventCodeKey(event)).toBe(expected);
  });
});
