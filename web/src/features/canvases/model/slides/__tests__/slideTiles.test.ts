import { describe, expect, it } from "vitest";

import { tileLabel, tileTitle } from "../slideTiles";

describe("slide tiles", () => {
  it.each([
    [1, "Slide 1", "Slide 1"],
    [2, "Slide 5", "Slide 2"],
    [3, "Opening", "Slide 3: Opening"],
    [4, "   ", "Slide 4"],
  ])("tile %i named %j reads %j", (position, name, label) => {
    expect(tileLabel(position, name)).toBe(label);
  });

  it.each([
    [true, "Slide 2: Opening: double-click to navigate, drag or Alt+Arrow to reorder"],
    [false, "Slide 2: Opening: double-click to navigate"],
  ])("draggable %s", (draggable, title) => {
    expect(tileTitle("Slide 2: Opening", draggable)).toBe(title);
  });
});
