import { describe, expect, it } from "vitest";

import { resizedWidth, type ResizeStart } from "../columnResize";

const stored: ResizeStart = { rendered: 200, stored: 100, minWidth: 80, maxWidth: 600, resizeBase: "stored" };
const rendered: ResizeStart = { ...stored, resizeBase: "rendered" };

describe("resizedWidth", () => {
  it.each([
    ["stored, wider", stored, 40, 120],
    ["stored, narrower", stored, -40, 80],
    ["stored, past the maximum", stored, 900, 300],
    ["stored, below the minimum", stored, -150, 80],
    ["rendered, wider", rendered, 40, 240],
    ["rendered, moving left follows the pointer below the stored width", { ...rendered, rendered: 90, stored: 150 }, -5, 85],
    ["rendered, moving left from a wide stored width", { ...rendered, rendered: 300, stored: 150 }, -20, 150],
    ["rendered, moving right never narrows below the stored width", { ...rendered, rendered: 100, stored: 150 }, 10, 150],
  ] as const)("%s", (_case, start, dx, width) => {
    expect(resizedWidth(start, dx)).toBe(width);
  });
});
