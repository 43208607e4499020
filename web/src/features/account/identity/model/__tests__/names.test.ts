import { describe, expect, it } from "vitest";

import { accountDisplayName, displayNameFromProfile, initialsOf, isBlank, nameOrFallback, normalizeDisplayName } from "../names";

describe("profile names", () => {
  it.each<[string | null, string]>([
    ["Ada Lovelace", "AL"],
    ["ada byron lovelace", "AB"],
    ["  Ada  ", "A"],
    ["   ", "??"],
    [null, "??"],
    ["Émile 𝒵ola", "É𝒵"],
  ])("initials of %j are %s", (name, expected) => {
    expect(initialsOf(name)).toBe(expected);
  });

  it.each<[unknown, boolean]>([
    ["", true],
    [" \t", true],
    [null, true],
    [3, true],
    [" x ", false],
  ])("isBlank(%j) is %s", (value, expected) => {
    expect(isBlank(value)).toBe(expected);
  });

  it("trims names and falls back for blank ones", () => {
    expect(nameOrFallback("  Ada ", "Someone")).toBe("Ada");
    expect(nameOrFallback("  ", "Someone")).toBe("Someone");
    expect(normalizeDisplayName("  Ada   King \n Lovelace ")).toBe("Ada King Lovelace");
    expect(normalizeDisplayName("   ")).toBeNull();
  });

  it("takes the profile's name, else the account's first non-blank name", () => {
    expect(displayNameFromProfile({ display_name: " Ada " }, { full_name: "Other" })).toBe("Ada");
    expect(displayNameFromProfile({ display_name: " " }, { full_name: " ", name: "Ada L", display_name: "x" })).toBe("Ada L");
    expect(displayNameFromProfile(null, undefined)).toBe("");
  });

  it.each<[{ username?: string | null; display_name?: string | null } | null, string | null, string]>([
    [{ username: " ada ", display_name: "Ada" }, "a@x.test", "ada"],
    [{ username: "", display_name: "Ada" }, "a@x.test", "Ada"],
    [{ username: null, display_name: "a@x.test" }, "a@x.test", "a@x.test"],
    [null, null, "Account"],
  ])("account label of %j with %s is %s", (identity, email, expected) => {
    expect(accountDisplayName(identity, email)).toBe(expected);
  });
});
