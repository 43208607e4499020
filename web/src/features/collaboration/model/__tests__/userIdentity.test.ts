import { describe, expect, it } from "vitest";

import { AVATAR_PALETTE, avatarPaletteIndex } from "@/components/primitives/Avatar/avatarColour";
import {
  IDENTITY_COLORS,
  PROJECT_PRESENCE_COLORS,
  getUserIdentity,
  identityColor,
  identityColorIndex,
  projectPresenceColor,
  userDisplayName,
  type IdentityUser,
} from "../userIdentity";

describe("identityColorIndex", () => {
  // Hash values worked out by hand from the rule; the two UUIDs leave the 32-bit range, where a
  // hash reduced to 32 bits at the end would give other indexes (1 and 0 of 8).
  it.each([
    ["", 0, 0, 0],
    ["a", 97, 1, 7],
    ["ab", 3105, 1, 5],
    ["user-1", -836031825, 1, 5],
    ["3f1c2b7e-9a4d-4e0f-8c55-1b2a3c4d5e6f", 8376531239, 7, 9],
    ["00000000-0000-0000-0000-000000000000", 10018902080, 0, 0],
    ["😀x", 54959989, 5, 9],
  ])("%j (hash %d) is entry %i of 8 and %i of 10", (text, _hash, ofEight, ofTen) => {
    expect(identityColorIndex(text, 8)).toBe(ofEight);
    expect(identityColorIndex(text, 10)).toBe(ofTen);
  });

  it("paints with the palettes by that index, the avatar kit included", () => {
    const id = "3f1c2b7e-9a4d-4e0f-8c55-1b2a3c4d5e6f";
    expect(identityColor(id)).toBe(IDENTITY_COLORS[7]);
    expect(projectPresenceColor(id)).toBe(PROJECT_PRESENCE_COLORS[9]);
    expect(PROJECT_PRESENCE_COLORS.slice(8)).toEqual(["#E8B960", "#7B9EAF"]);
    expect(avatarPaletteIndex(id)).toBe(identityColorIndex(id, AVATAR_PALETTE.length));
    expect(identityColor("")).toBe("#4A90A4");
  });
});

describe("userDisplayName", () => {
  const user = (email: string | undefined, metadata: Record<string, unknown> = {}): IdentityUser =>
    ({ id: "u1", email, user_metadata: metadata }) as IdentityUser;

  it.each([
    [null, "Anonymous"],
    [user("ada@reelmark.test", { display_name: "  Ada L " }), "Ada L"],
    [user("ada@reelmark.test", { full_name: "Ada Lovelace" }), "Ada Lovelace"],
    [user("ada@reelmark.test", { name: " Ada B ", display_name: "Ada D" }), "Ada B"],
    [user("ada@reelmark.test", { display_name: "   " }), "ada"],
    [user("ada@reelmark.test", { display_name: 42 }), "ada"],
    [user(undefined), "User"],
    [user("@reelmark.test"), "User"],
  ])("names %j %j", (account, name) => {
    expect(userDisplayName(account)).toBe(name);
  });

  it("puts the profile's name before the account's, and the account's before the e-mail", () => {
    const account = user("ada@reelmark.test", { full_name: "Ada Lovelace" });
    expect(userDisplayName(account, { display_name: " Countess " })).toBe("Countess");
    expect(userDisplayName(account, { display_name: "  " })).toBe("Ada Lovelace");
    expect(getUserIdentity(user("ada@reelmark.test"), null).name).toBe("ada");
  });

  it("gives an identity the user id's colour, and the first colour without an id", () => {
    expect(getUserIdentity(user("ada@reelmark.test"))).toEqual({ name: "ada", color: identityColor("u1") });
    expect(getUserIdentity({ id: "", email: "b@x.test", user_metadata: {} } as IdentityUser)).toEqual({ name: "b", color: "#4A90A4" });
    expect(getUserIdentity(null)).toEqual({ name: "Anonymous", color: "#4A90A4" });
  });
});
