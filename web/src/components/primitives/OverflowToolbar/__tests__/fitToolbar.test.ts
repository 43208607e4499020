import { describe, expect, it } from "vitest";

import { naturalToolbarWidth, shownToolbarCount } from "../fitToolbar";

describe("shownToolbarCount", () => {
  it.each([
    ["everything fits", [80, 60, 100], 256, 3],
    ["everything fits to the pixel", [80, 60, 100], 252, 3],
    ["rounding of a box that just fits", [80.4, 60, 100], 252, 3],
    ["the last control leaves with room for More", [80, 60, 100], 251, 2],
    ["More takes the room of a second one", [80, 60, 100], 200, 1],
    ["only More is left", [80, 60, 100], 120, 0],
    ["no room but for part of More", [80, 60, 100], 10, 0],
    ["a bar that is not laid out", [0, 0, 0], 0, 3],
    ["an empty bar", [], 100, 0],
  ])("%s", (_case, widths, available, shown) => {
    expect(shownToolbarCount({ widths, available, gap: 6, moreWidth: 50 })).toBe(shown);
  });

  it("shows every control while one of them has not been measured", () => {
    expect(shownToolbarCount({ widths: [80, null, 100], available: 10, gap: 6, moreWidth: 50 })).toBe(3);
  });

  it("keeps the order: a narrow control after a wide one that left leaves too", () => {
    expect(shownToolbarCount({ widths: [80, 200, 10], available: 160, gap: 6, moreWidth: 50 })).toBe(1);
  });
});

describe("naturalToolbarWidth", () => {
  it.each([
    [[], 0],
    [[40], 40],
    [[40, 60, 20], 132],
  ])("of %j is %i", (widths, natural) => {
    expect(naturalToolbarWidth(widths, 6)).toBe(natural);
  });
});
