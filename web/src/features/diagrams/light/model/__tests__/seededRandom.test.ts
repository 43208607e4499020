import { describe, expect, it } from "vitest";

import { cellRandom, fnv1a, mulberry32 } from "../seededRandom";

describe("fnv1a", () => {
  it.each([
    ["", 2166136261],
    ["a", 3826002220],
    ["foobar", 3214735720],
    ["shape:hedge:0:0", 1406778249],
    ["dg-gobo-foliage-d:-1:2", 213685799],
  ])("hashes %j", (text, hash) => {
    expect(fnv1a(text)).toBe(hash);
  });
});

describe("mulberry32", () => {
  it.each([
    [0, [0.26642920868471265, 0.0003297457005828619, 0.2232720274478197, 0.1462021479383111]],
    [1, [0.6270739405881613, 0.002735721180215478, 0.5274470399599522, 0.9810509674716741]],
    [1406778249, [0.4676927123218775, 0.776420189300552, 0.7980685820803046, 0.5312516901176423]],
  ])("yields the sequence of seed %i", (seed, sequence) => {
    const next = mulberry32(seed);
    expect(sequence.map(() => next())).toEqual(sequence);
  });

  it("seeds each leaf cell from the hash of seed, column and row", () => {
    const next = cellRandom("shape:hedge", 0, 0);
    expect(next()).toBe(0.4676927123218775);
  });
});
