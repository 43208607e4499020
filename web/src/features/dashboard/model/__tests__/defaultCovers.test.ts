import { describe, expect, it } from "vitest";

import { assignDefaultCovers, defaultCoverFor, fnv1a32, mulberry32, PROJECT_COVERS } from "../defaultCovers";

const coverless = (count: number) => Array.from({ length: count }, (_, i) => ({ id: `p${i}`, cover_image_url: null }));

describe("the generators", () => {
  it.each([
    ["", 2166136261],
    ["a", 0xe40c292c],
    ["foobar", 0xbf9cf968],
  ])("hashes %j like FNV-1a", (text, hash) => {
    expect(fnv1a32(text)).toBe(hash);
  });

  // The first outputs for seed 1 of the generator's C reference, as 32-bit numbers.
  it("draws the Mulberry32 sequence", () => {
    const draw = mulberry32(1);
    expect([draw(), draw(), draw()].map((n) => n * 2 ** 32)).toEqual([2693262067, 11749833, 2265367787]);
  });
});

describe("assignDefaultCovers", () => {
  it("holds the 41 built-in covers in file-name order", () => {
    expect(PROJECT_COVERS).toHaveLength(41);
    expect([...PROJECT_COVERS].sort()).toEqual(PROJECT_COVERS);
    expect(PROJECT_COVERS.slice(0, 3)).toEqual(["cover_01", "cover_04", "cover_05"]);
  });

  it("gives two coverless projects different covers, the same on every visit", () => {
    const projects = coverless(2);
    const first = assignDefaultCovers(projects, "ws-1");
    expect(first.get("p0")).not.toBe(first.get("p1"));
    expect(assignDefaultCovers(projects, "ws-1")).toEqual(first);
  });

  it("repeats no cover within any 7 consecutive coverless projects, across reshuffles", () => {
    const projects = coverless(130);
    const covers = projects.map((p) => assignDefaultCovers(projects, "ws-2").get(p.id));
    for (let i = 0; i + 7 <= covers.length; i += 1) expect(new Set(covers.slice(i, i + 7)).size).toBe(7);
  });

  it("skips projects with their own cover", () => {
    const assigned = assignDefaultCovers([{ id: "own", cover_image_url: "https://x/c.png" }, ...coverless(1)], undefined);
    expect([...assigned.keys()]).toEqual(["p0"]);
  });

  it("falls back to a cover chosen by the project id", () => {
    expect(defaultCoverFor("p1")).toBe(PROJECT_COVERS[fnv1a32("p1") % 41]);
  });
});
