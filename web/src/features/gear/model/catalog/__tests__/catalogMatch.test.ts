import { describe, expect, it } from "vitest";

import { matchTypeLook, shouldStoreAlias } from "../catalogMatch";

describe("catalog matches", () => {
  it.each([
    ["Alexa Mini", "ARRI Alexa Mini LF", "fuzzy", true],
    ["Alexa Mini", "ARRI Alexa Mini LF", "token", true],
    ["Alexa Mini", "ARRI Alexa Mini LF", "exact", false],
    ["Alexa Mini", "ARRI Alexa Mini LF", "alias", false],
    [" arri alexa mini lf ", "ARRI Alexa Mini LF", "fuzzy", false],
  ])("linking %j to %j found as %s stores an alias: %s", (name, canonical, type, stored) => {
    expect(shouldStoreAlias(name, { canonical_name: canonical, match_type: type })).toBe(stored);
  });

  it.each([
    ["exact", "Exact", "success"],
    ["alias", "Alias", "accent"],
    ["fuzzy", "Fuzzy", "warning"],
    ["fuzzy_alias", "Fuzzy alias", "warning"],
    ["token", "token", "neutral"],
  ])("%s shows as %s", (type, label, tone) => {
    expect(matchTypeLook(type)).toEqual({ label, tone });
  });
});
