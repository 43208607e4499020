import { describe, expect, it } from "vitest";

import { isLabSwitchedOn } from "../labGate";

describe("isLabSwitchedOn", () => {
  it.each([
    [{}, false],
    [{ VITE_LAB_ENABLED: "true" }, true],
    [{ VITE_LAB_ENABLED: "1" }, true],
    [{ VITE_LAB_ENABLED: "True" }, false],
    [{ VITE_LAB_ENABLED: " true" }, false],
    [{ VITE_LAB_ENABLED: "yes" }, false],
    [{ VITE_LAB_ENABLED: "True", NEXT_PUBLIC_LAB_ENABLED: "1" }, true],
    [{ NEXT_PUBLIC_LAB_ENABLED: "1" }, true],
    [{ NEXT_PUBLIC_LAB_ENABLED: "TRUE" }, false],
  ])("%o: %s", (settings, on) => {
    expect(isLabSwitchedOn(settings)).toBe(on);
  });
});
