import { describe, expect, it } from "vitest";

import { exportBaseName, exportedNotice } from "../deckExportNames";

describe("exported deck names", () => {
  it.each([
    ["Harbour Lights: night / day", "Harbour_Lights_night_day"],
    ["  ", "slides"],
    ["Plan-B_2", "Plan-B_2"],
    ["Überblick #3", "Überblick_3"],
  ])("names the files of %j %j", (title, base) => {
    expect(exportBaseName(title)).toBe(base);
  });

  it.each([
    [1, "Exported 1 slide."],
    [3, "Exported 3 slides."],
  ])("tells of %i exported slides as %j", (count, notice) => {
    expect(exportedNotice(count)).toBe(notice);
  });
});
