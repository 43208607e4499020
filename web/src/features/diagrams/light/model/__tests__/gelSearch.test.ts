import { describe, expect, it } from "vitest";
import { GEL_CATALOGUE } from "../../../data/gelCatalogue";
import { GEL_FALLBACK_NOTE, gelFallbackNote, searchGels } from "../gelSearch";

function names(query: string): string[] {
  return searchGels(query).map((gel) => gel.name);
}

describe("searchGels", () => {
  it.each(["", "   "])("matches everything for %j", (query) => {
    expect(searchGels(query)).toEqual(GEL_CATALOGUE);
  });

  it.each([
    ["cto 1/2", ["1/2 CTO"]],
    ["  1/2   CTO ", ["1/2 CTO"]],
    ["ND 0.6", ["ND 0.6", "Full CTO ND 0.6"]],
    ["effect green leaf", ["Leaf Green"]],
    ["straw 1/8", ["1/8 Straw"]],
    ["gobo", []],
  ])("finds %j", (query, expected) => {
    expect(names(query)).toEqual(expected);
  });

  it("matches digits anywhere in the number, in catalogue order", () => {
    const found = searchGels("correction 15");
    expect(found.map((gel) => gel.id)).toEqual(["CC:115", "CC:151", "CC:152", "CC:153", "CC:154", "CC:155"]);
  });
});

describe("gelFallbackNote", () => {
  it("notes a substitute sample only on a fallback record", () => {
    const [gel] = searchGels("full cto");
    if (!gel) throw new Error("no full CTO");
    expect(gelFallbackNote(gel)).toBeUndefined();
    expect(gelFallbackNote({ ...gel, fallback: true })).toBe(GEL_FALLBACK_NOTE);
  });
});
