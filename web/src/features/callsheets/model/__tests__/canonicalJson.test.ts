import { describe, expect, it } from "vitest";

import { snapshotDiffers, stableStringify } from "../canonicalJson";

describe("stableStringify", () => {
  it.each([
    [{ b: 1, a: { d: [3, { z: 1, y: 2 }], c: null } }, '{"a":{"c":null,"d":[3,{"y":2,"z":1}]},"b":1}'],
    [[1, "two", true, null], '[1,"two",true,null]'],
    ["text", '"text"'],
    [{ kept: 1, dropped: undefined }, '{"kept":1}'],
    [[undefined], "[null]"],
  ])("%o → %s", (value, text) => {
    expect(stableStringify(value)).toBe(text);
    expect(JSON.parse(text)).toEqual(JSON.parse(JSON.stringify(value)));
  });
});

describe("snapshotDiffers", () => {
  it("ignores key order but not a changed value or an array's order", () => {
    expect(snapshotDiffers({ title: "Day 1", meta: { a: 1, b: 2 } }, { meta: { b: 2, a: 1 }, title: "Day 1" })).toBe(false);
    expect(snapshotDiffers({ title: "Day 1" }, { title: "Day 2" })).toBe(true);
    expect(snapshotDiffers({ list: [1, 2] }, { list: [2, 1] })).toBe(true);
  });

  it("differs when nothing is published yet", () => {
    expect(snapshotDiffers({ title: "Day 1" }, null)).toBe(true);
  });
});
