import { describe, expect, it } from "vitest";

import { sceneHeaderGradient, settingTone, timeOfDayTone } from "../sceneTones";

describe("scene header colours", () => {
  it.each([
    ["INT", "location-int"],
    ["Interior", "location-int"],
    ["EXT", "location-ext"],
    ["INT/EXT", "location-ext"],
    ["", "neutral"],
    [null, "neutral"],
  ])("setting %s is %s", (setting, tone) => {
    expect(settingTone(setting)).toBe(tone);
  });

  it.each([
    ["Day", "scene-day"],
    ["NIGHT", "scene-night"],
    ["Blue hour", "scene-dusk"],
    ["Golden hour", "scene-dawn"],
    ["Later", "neutral"],
  ])("time of day %s is %s", (time, tone) => {
    expect(timeOfDayTone(time)).toBe(tone);
  });

  it("runs from the setting's colour through transparent to the time of day's, and is absent when neither is known", () => {
    expect(sceneHeaderGradient("EXT", "Night")).toBe(
      "linear-gradient(to right, color-mix(in srgb, var(--color-location-ext-9) 16%, transparent), transparent 50%, color-mix(in srgb, var(--color-scene-night-9) 16%, transparent))",
    );
    expect(sceneHeaderGradient("EXT", null)).toContain("transparent 50%, transparent)");
    expect(sceneHeaderGradient("", "noon")).toBeUndefined();
  });
});
