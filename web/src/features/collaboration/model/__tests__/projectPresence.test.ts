import { describe, expect, it } from "vitest";

import { activeUsersFrom, presencePayload, type PresenceProfile } from "../projectPresence";
import { projectPresenceColor, type IdentityUser } from "../userIdentity";

const seen = (id: string, lastSeen: string, currentPage = "/") => ({
  id,
  displayName: id.toUpperCase(),
  color: "#4A90A4",
  currentPage,
  lastSeen,
  presence_ref: `ref-${id}-${lastSeen}`,
});

describe("activeUsersFrom", () => {
  it("keeps one entry per other user: the one seen last, the first of equal times", () => {
    const state = {
      me: [seen("me", "2026-01-01T10:00:05Z"), seen("me", "2026-01-01T10:00:09Z")],
      ada: [seen("ada", "2026-01-01T10:00:00Z", "/project/p/script"), seen("ada", "2026-01-01T10:00:07Z", "/project/p/shots")],
      bea: [seen("bea", "2026-01-01T10:00:03Z", "/first"), seen("bea", "2026-01-01T10:00:03Z", "/second")],
      cy: [],
    };
    expect(activeUsersFrom(state, "me")).toEqual([
      { id: "ada", displayName: "ADA", color: "#4A90A4", currentPage: "/project/p/shots", lastSeen: "2026-01-01T10:00:07Z" },
      { id: "bea", displayName: "BEA", color: "#4A90A4", currentPage: "/first", lastSeen: "2026-01-01T10:00:03Z" },
    ]);
  });
});

describe("presencePayload", () => {
  const user = { id: "u1", email: "ada@reelmark.test", user_metadata: { display_name: "Ada (account)" } } as IdentityUser;
  const bare = { id: "u1", email: undefined, user_metadata: {} } as IdentityUser;
  const fullNamed = { id: "u1", email: "ana@reelmark.test", user_metadata: { full_name: "Ana Maria Lopez" } } as IdentityUser;
  const now = new Date("2026-02-03T04:05:06.000Z");

  it.each<[string, IdentityUser, PresenceProfile, string]>([
    ["before the profile is read: the account's name", user, undefined, "Ada (account)"],
    ["once read: the profile's name", user, { display_name: "Ada Lovelace", avatar_url: null }, "Ada Lovelace"],
    ["a read profile without a name: the account's name", user, { display_name: " ", avatar_url: null }, "Ada (account)"],
    ["a read profile that is missing: the account's name", user, null, "Ada (account)"],
    ["an account named only in full_name", fullNamed, { display_name: null, avatar_url: null }, "Ana Maria Lopez"],
    ["without any name: the e-mail's local part", { ...user, user_metadata: {} }, null, "ada"],
    ["nothing to go by", bare, undefined, "User"],
  ])("%s", (_case, account, profile, displayName) => {
    expect(presencePayload(account, profile, "/project/p", now).displayName).toBe(displayName);
  });

  it("carries the avatar, the presence colour, the page and the moment it was built", () => {
    expect(presencePayload(user, { display_name: "Ada", avatar_url: "avatars/u1.png" }, "/project/p/shots", now)).toEqual({
      id: "u1",
      displayName: "Ada",
      avatarUrl: "avatars/u1.png",
      color: projectPresenceColor("u1"),
      currentPage: "/project/p/shots",
      lastSeen: "2026-02-03T04:05:06.000Z",
    });
  });
});
