import { describe, expect, it } from "vitest";

import { DEFAULT_PAGE_PERMISSIONS, permissionsForRole } from "../model/access";
import { chooseInvitePageLevel, chooseInviteRole, initialInviteDraft, inviteTarget, suggestionQuery } from "../model/inviteDraft";

describe("invite draft", () => {
  it("admin then one page at view sends an editor with that page at view and the rest at edit", () => {
    const admin = chooseInviteRole(initialInviteDraft(), "admin");
    const narrowed = chooseInvitePageLevel(admin, "shotlist", "view");
    expect(narrowed.role).toBe("editor");
    expect(permissionsForRole(narrowed.role, narrowed.permissions)).toEqual({ ...DEFAULT_PAGE_PERMISSIONS, shotlist: "view" });
  });

  it("choosing admin resets customised pages; other roles keep them", () => {
    const custom = chooseInvitePageLevel(initialInviteDraft(), "gear", "none");
    expect(chooseInviteRole(custom, "viewer").permissions.gear).toBe("none");
    expect(chooseInviteRole(custom, "admin").permissions).toEqual(DEFAULT_PAGE_PERMISSIONS);
  });
});

describe("the invite field", () => {
  it.each([
    ["@bo", "bo"],
    ["  bob ", "bob"],
    ["@b", null],
    ["b", null],
    ["bob smith", null],
  ])("%j looks up %j", (text, expected) => {
    expect(suggestionQuery(text)).toBe(expected);
  });

  it.each([
    ["@bob_gaffer", { kind: "username", username: "bob_gaffer" }],
    [" ann@example.com ", { kind: "email", email: "ann@example.com" }],
    ["   ", null],
  ])("%j invites %j", (text, expected) => {
    expect(inviteTarget(text)).toEqual(expected);
  });
});
