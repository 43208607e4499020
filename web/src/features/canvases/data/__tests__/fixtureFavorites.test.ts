import { afterEach, expect, test } from "vitest";

import { readLocalFavorites, writeLocalFavorites } from "../fixtureFavorites";

afterEach(() => localStorage.clear());

test.each([
  ["a missing copy", null, []],
  ["an unreadable copy", "{not json", []],
  ["a copy that is not a list", '{"a":1}', []],
  ["ids outside the catalogue", '["fixture-misc-hazer","fixture-nope",7]', ["fixture-misc-hazer"]],
])("%s gives %o", (_name, stored, expected) => {
  if (stored !== null) localStorage.setItem("reelmark-fixture-favorites", stored);
  expect([...readLocalFavorites()]).toEqual(expected);
});

test("the local copy survives a reload", () => {
  writeLocalFavorites(new Set(["fixture-labels-actor-mark", "fixture-misc-hazer"]));
  expect([...readLocalFavorites()]).toEqual(["fixture-labels-actor-mark", "fixture-misc-hazer"]);
});
