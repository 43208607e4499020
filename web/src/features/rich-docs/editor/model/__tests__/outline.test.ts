import { describe, expect, it } from "vitest";

import { activeEntry, bubbleTop, outlineEntries, railBarWidth } from "../outline";

describe("outlineEntries", () => {
  it("lists non-empty headings in document order, nested ones included, with clamped levels", () => {
    const entries = outlineEntries([
      { id: "a", type: "heading", props: { level: 2 }, content: [{ type: "text", text: " Act one " }] },
      { id: "b", type: "heading", props: { level: 1 }, content: [] },
      {
        id: "c",
        type: "paragraph",
        content: [],
        children: [
          {
            id: "d",
            type: "heading",
            props: { level: 9 },
            content: [{ type: "link", href: "x", content: [{ type: "text", text: "Pier" }] }],
          },
        ],
      },
    ]);
    expect(entries).toEqual([
      { id: "a", level: 2, text: "Act one" },
      { id: "d", level: 1, text: "Pier" },
    ]);
  });
});

describe("activeEntry", () => {
  it.each([
    ["the last heading above the line", [0, 20, 300], 100, 1000, 0, 1],
    ["the last heading at the very bottom", [0, 20, 3000], 1000, 1000, 0, 2],
    ["the first heading at the top before any is reached", [100, 200], 0, 1000, 0, 0],
    ["none further down before any is reached", [100, 200], 50, 1000, 0, -1],
  ])("%s", (_, tops, scrollTop, scrollMax, containerTop, active) => {
    expect(activeEntry(tops, scrollTop, scrollMax, containerTop)).toBe(active);
  });
});

describe("railBarWidth", () => {
  it.each([
    // index, highlighted, engaged, width
    [0, 3, true, 12.22],
    [2, 3, true, 17.91],
    [3, 3, true, 33],
    [4, 3, true, 12],
    [3, 3, false, 12],
    [0, 0, true, 33],
    [1, -1, true, 12],
  ])("entry %d with %d highlighted (engaged %s) is %d px", (index, highlighted, engaged, width) => {
    expect(railBarWidth(index, highlighted, engaged)).toBe(width);
  });
});

describe("bubbleTop", () => {
  it.each([
    [200, 70, 600, 165],
    [10, 70, 600, 35],
    [590, 70, 600, 495],
    [300, 200, 300, 65],
    [300, 250, 300, 35],
  ])("entry centre %d, bubble %d px, rail %d px: top %d", (centre, height, rail, top) => {
    expect(bubbleTop(centre, height, rail)).toBe(top);
  });
});
