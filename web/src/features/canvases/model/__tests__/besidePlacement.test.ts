import { describe, expect, it } from "vitest";

import { frameFileName, placeBeside } from "../besidePlacement";

describe("placing beside a shape", () => {
  const picture = { x: 0, y: 0, w: 400, h: 300 };
  it.each([
    ["nothing beside it", [], { x: 424, y: 0 }],
    ["a shape directly right of it", [{ x: 430, y: 50, w: 100, h: 100 }], { x: 554, y: 0 }],
    [
      "two shapes in a row",
      [
        { x: 430, y: 50, w: 100, h: 100 },
        { x: 560, y: 0, w: 50, h: 50 },
      ],
      { x: 634, y: 0 },
    ],
    ["a shape only touching the slot", [{ x: 424, y: 205, w: 100, h: 100 }], { x: 424, y: 0 }],
    ["a shape above the slot", [{ x: 424, y: -120, w: 100, h: 100 }], { x: 424, y: 0 }],
  ])("with %s", (_case, others, expected) => {
    expect(placeBeside(picture, others, 200, 205)).toEqual(expected);
  });
});

it.each([
  ["Take #3 (alt)", 12.7, "image/webp", "Take 3 alt 12s.webp"],
  ["  ", 3, "image/jpeg", "frame 3s.jpg"],
  ["Café — night", 0, "image/png", "Café  night 0s.png"],
  ["a/b\\c", 61.99, "", "abc 61s.png"],
])("a frame of %j at %d s is named %j", (title, seconds, type, expected) => {
  expect(frameFileName(title, seconds, type)).toBe(expected);
});
