import { describe, expect, it } from "vitest";

import { parseSearchScope, visibleScopeChips } from "../model/paletteScopes";
import { paletteSearchLabel } from "../model/paletteLabel";
import { pageListsFor } from "../model/searchAccess";
import {
  debounceFor,
  looksLikeShotNumber,
  normaliseSearchQuery,
  sceneNumberFromQuery,
  scriptSceneNumberFromQuery,
} from "../model/searchQuery";
import { parseRecentQueries, withRecentQuery } from "../model/recentQueries";
import { highlightParts } from "../model/highlightTerms";

describe("parseSearchScope", () => {
  it.each([
    ["in:cast lens", { query: "lens", scope: "people" }],
    ["lens in:Shots  wide", { query: "lens wide", scope: "shotlist" }],
    ["in:foo lens", { query: "in:foo lens", scope: null }],
    ["in:foo in:gear tripod", { query: "in:foo tripod", scope: "gear" }],
    ["in:camera-reports roll", { query: "roll", scope: "production" }],
    ["login:cast", { query: "login:cast", scope: null }],
    ["plain text", { query: "plain text", scope: null }],
  ])("%s", (raw, expected) => {
    expect(parseSearchScope(raw)).toEqual(expected);
  });
});

describe("the query's arguments", () => {
  it.each<[string, number | null, number | null, boolean]>([
    ["scene 12", 12, null, false],
    ["SCENE12", 12, null, false],
    ["the diner scene 4 night", 4, null, false],
    ["12", 12, 12, true],
    ["1200", null, 1200, false],
    ["0", null, 0, true],
    ["12A", null, null, true],
    ["3ABCD", null, null, false],
    ["3BCD", null, null, true],
    ["lens", null, null, false],
  ])("%s: scene position %s, script scene %s, shot-like %s", (query, position, scriptNumber, shotLike) => {
    expect(sceneNumberFromQuery(query)).toBe(position);
    expect(scriptSceneNumberFromQuery(query)).toBe(scriptNumber);
    expect(looksLikeShotNumber(query)).toBe(shotLike);
  });

  it.each([
    ["  wide,  shot\t2 ", "wide shot 2"],
    ["a".repeat(130), "a".repeat(120)],
    [" , ", ""],
  ])("normalises %j", (raw, expected) => {
    expect(normaliseSearchQuery(raw)).toBe(expected);
  });

  it("waits less for shot-number-like queries", () => {
    expect(debounceFor("12A")).toBe(150);
    expect(debounceFor("diner")).toBe(280);
  });
});

describe("pageListsFor", () => {
  const base = { isOwner: false, permissionsLoading: false, projectOwnerLoading: false };
  it("sends no lists for owners, while loading and without a permission object", () => {
    expect(pageListsFor({ ...base, isOwner: true, myPagePermissions: { shotlist: "none" } })).toEqual({ allowed: null, edit: null });
    expect(pageListsFor({ ...base, permissionsLoading: true, myPagePermissions: { shotlist: "none" } })).toEqual({
      allowed: null,
      edit: null,
    });
    expect(pageListsFor({ ...base, myPagePermissions: null })).toEqual({ allowed: null, edit: null });
  });
  it("puts edit pages in both lists, view pages in allowed only, none in neither; missing keys edit", () => {
    const lists = pageListsFor({ ...base, myPagePermissions: { shotlist: "view", finance: "none" } });
    expect(lists.allowed).toContain("shotlist");
    expect(lists.edit).not.toContain("shotlist");
    expect(lists.allowed).not.toContain("finance");
    expect(lists.edit).toContain("set-view");
  });
});

describe("recent queries", () => {
  it.each<[string | null, string[]]>([
    [null, []],
    ["not json", []],
    ['{"a":1}', []],
    ['["lens", "", "  ", 3, "wide"]', ["lens", "wide"]],
    [JSON.stringify(Array.from({ length: 12 }, (_, i) => `q${i}`)), Array.from({ length: 8 }, (_, i) => `q${i}`)],
  ])("reads %s", (stored, expected) => {
    expect(parseRecentQueries(stored)).toEqual(expected);
  });

  it("puts a pushed query first once, ignores blanks and keeps eight", () => {
    expect(withRecentQuery(withRecentQuery([], "Lens"), " lens ")).toEqual(["lens"]);
    expect(withRecentQuery(["a"], "   ")).toEqual(["a"]);
    expect(withRecentQuery(["1", "2", "3", "4", "5", "6", "7", "8"], "9")).toEqual(["9", "1", "2", "3", "4", "5", "6", "7"]);
  });
});

describe("labels, chips and highlighting", () => {
  it.each([
    ["Night Shoot", "Search Night Shoot"],
    [null, "Search project…"],
    ["   ", "Search project…"],
    [`${"A".repeat(39)} B and more`, `Search ${"A".repeat(39)}…`],
  ])("%s -> %s", (title, label) => {
    expect(paletteSearchLabel(title)).toBe(label);
  });

  it("offers chips by page flags and the user's permissions", () => {
    const all = visibleScopeChips(() => true, null).map((c) => c.id);
    expect(all).toEqual(["all", "shotlist", "script", "gear", "people", "callsheet", "production", "finance"]);
    const flagged = visibleScopeChips((page) => page === "camera-reports", { finance: "none", gear: "none", overview: "view" }).map(
      (c) => c.id,
    );
    expect(flagged).toEqual(["all", "shotlist", "script", "people", "callsheet", "production"]);
    expect(visibleScopeChips(() => false, { overview: "none" }).map((c) => c.id)).not.toContain("production");
  });

  it("marks every term of the query, longest first, without regard to case", () => {
    expect(highlightParts("Wide shot of the wider street", "wide st")).toEqual([
      { text: "Wide", marked: true },
      { text: " shot of the ", marked: false },
      { text: "wide", marked: true },
      { text: "r ", marked: false },
      { text: "st", marked: true },
      { text: "reet", marked: false },
    ]);
    expect(highlightParts("a (b)", "(b")).toEqual([
      { text: "a ", marked: false },
      { text: "(b", marked: true },
      { text: ")", marked: false },
    ]);
    expect(highlightParts("plain", "")).toEqual([{ text: "plain", marked: false }]);
  });
});
