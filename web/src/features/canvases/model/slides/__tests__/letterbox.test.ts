import { describe, expect, it } from "vitest";

import { letterboxMasks } from "../letterbox";

describe("letterboxMasks", () => {
  it.each([
    [
      "a slide narrower than the view: bars left and right",
      { x: 160, y: 0, w: 1600, h: 900 },
      [
        { x: 0, y: 0, w: 1920, h: 0 },
        { x: 0, y: 900, w: 1920, h: 0 },
        { x: 0, y: 0, w: 160, h: 900 },
        { x: 1760, y: 0, w: 160, h: 900 },
      ],
    ],
    [
      "a slide lower than the view: bars above and below",
      { x: 0, y: 100, w: 1920, h: 700 },
      [
        { x: 0, y: 0, w: 1920, h: 100 },
        { x: 0, y: 800, w: 1920, h: 100 },
        { x: 0, y: 100, w: 0, h: 700 },
        { x: 1920, y: 100, w: 0, h: 700 },
      ],
    ],
    [
      "a slide running past the view is clipped to it",
      { x: -50, y: -20, w: 2100, h: 1000 },
      [
        { x: 0, y: 0, w: 1920, h: 0 },
        { x: 0, y: 900, w: 1920, h: 0 },
        { x: 0, y: 0, w: 0, h: 900 },
        { x: 1920, y: 0, w: 0, h: 900 },
      ],
    ],
  ])("%s", (_case, slide, masks) => {
    expect(letterboxMasks({ w: 1920, h: 900 }, slide)).toEqual(masks);
  });

  it("covers everything while the slide has no rectangle", () => {
    expect(letterboxMasks({ w: 800, h: 600 }, null)).toEqual([{ x: 0, y: 0, w: 800, h: 600 }]);
  });
});
