import { describe, expect, it } from "vitest";

import { highlightAfterKey, typeaheadIndex } from "../rolePickerKeys";

const ROLES = ["Art Director", "Boom Operator", "Director", "DIT", "Editor"];

describe("role list keys", () => {
  it.each<[string, number, number | null]>([
    ["ArrowDown", 1, 2],
    ["ArrowDown", 4, 4],
    ["ArrowUp", 0, 0],
    ["ArrowUp", 3, 2],
    ["Home", 3, 0],
    ["End", 1, 4],
    ["x", 1, null],
  ])("%s from %i highlights %s", (key, from, expected) => {
    expect(highlightAfterKey(key, from, ROLES.length)).toBe(expected);
  });

  it.each<[string, number, number | null]>([
    ["d", 0, 2],
    ["D", 2, 3],
    ["d", 3, 2],
    ["a", 0, 0],
    ["z", 0, null],
    ["-", 0, null],
  ])("typing %s after %i moves to %s", (char, from, expected) => {
    expect(typeaheadIndex(char, from, ROLES)).toBe(expected);
  });
});
