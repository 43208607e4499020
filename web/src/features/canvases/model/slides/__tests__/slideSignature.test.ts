import { describe, expect, it } from "vitest";

import { slideSignature, slidesOwedRasterization } from "../slideSignature";

describe("slideSignature", () => {
  const frame = { id: "shape:a", x: 0 };
  const child = { id: "shape:b", x: 10 };

  it("is new the first time", () => {
    expect(slideSignature([frame, child], null)).toEqual({ refs: [frame, child], value: JSON.stringify([frame, child]) });
  });

  it.each([
    ["the same objects", () => [frame, child]],
    ["equal copies", () => [{ ...frame }, { ...child }]],
  ])("is unchanged for %s", (_case, next) => {
    const first = slideSignature([frame, child], null);
    expect(slideSignature(next(), first)).toBeNull();
  });

  it.each([
    ["a moved child", [frame, { ...child, x: 11 }]],
    ["a removed child", [frame]],
    ["an added child", [frame, child, { id: "shape:c" }]],
  ])("changes for %s", (_case, next) => {
    const first = slideSignature([frame, child], null);
    expect(slideSignature(next, first)?.value).toBe(JSON.stringify(next));
  });
});

describe("slidesOwedRasterization", () => {
  const ids = ["a", "b", "c", "d"];
  const dirty = new Set(["a", "b", "c"]);
  it.each([
    ["visibility unknown: every dirty slide", null, [], ["a", "b", "c"]],
    ["only visible ones", new Set(["b", "c", "d"]), [], ["b", "c"]],
    ["not those already queued", null, ["a"], ["b", "c"]],
    ["nothing visible", new Set<string>(), [], []],
  ])("%s", (_case, visible, queued, expected) => {
    expect(slidesOwedRasterization(ids, visible, new Set(queued), (id) => dirty.has(id))).toEqual(expected);
  });
});
