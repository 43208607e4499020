import { describe, expect, it } from "vitest";

import { personAvatarInitials } from "../personPhoto";

describe("personAvatarInitials", () => {
  it.each<[string | null | undefined, string]>([
    ["ana maria lopez", "AL"],
    ["Ada Lovelace", "AL"],
    ["  grace   brewster murray hopper ", "GH"],
    ["ömer", "Ö"],
    ["𝒜lex de 𝒵ola", "𝒜𝒵"],
    ["   ", "?"],
    ["", "?"],
    [null, "?"],
    [undefined, "?"],
  ])("draws %j as %j", (name, initials) => {
    expect(personAvatarInitials(name)).toBe(initials);
  });
});
