import { describe, expect, it } from "vitest";

import {
  daysLeftToRecover,
  daysLeftText,
  isEmailAddress,
  membersOfRoster,
  projectCountText,
  rosterEntries,
  workspaceInviteErrorText,
  workspaceInviteTarget,
  workspaceRoleLabel,
} from "../rosterModel";

describe("invitation value", () => {
  it.each([
    ["  ann@example.com ", { p_email: "ann@example.com", p_handle: null }],
    ["@bob_gaffer", { p_email: null, p_handle: "bob_gaffer" }],
    ["bob_gaffer", { p_email: null, p_handle: "bob_gaffer" }],
    ["ann@localhost", { p_email: null, p_handle: "ann@localhost" }],
  ])("%j", (value, expected) => {
    expect(workspaceInviteTarget(value)).toEqual(expected);
  });

  it.each([
    ["a@b.co", true],
    ["a b@c.d", false],
    ["a@@b.c", false],
    ["@b.c", false],
    ["a@bc", false],
  ])("isEmailAddress(%s) is %s", (value, expected) => {
    expect(isEmailAddress(value)).toBe(expected);
  });

  it.each([
    ["Handle not found", "No user found with that username"],
    ["That user is already a member", "That user is already a member"],
    ["Only workspace owners and admins can do this", "Failed to send invitation"],
    [undefined, "Failed to send invitation"],
  ])("error %s", (message, expected) => {
    expect(workspaceInviteErrorText(message)).toBe(expected);
  });
});

describe("recovery countdown", () => {
  const now = Date.parse("2026-03-31T12:00:00Z");
  const ago = (ms: number) => new Date(now - ms).toISOString();
  it.each([
    [ago(0), 30],
    [ago((29 * 24 + 1) * 3_600_000), 1],
    [ago(30 * 86_400_000 + 1), 0],
    [ago(90 * 86_400_000), 0],
  ])("deleted at %s leaves %i days", (deletedAt, days) => {
    expect(daysLeftToRecover(deletedAt, now)).toBe(days);
  });

  it("words the count", () => {
    expect(daysLeftText(1)).toBe("1 day left to recover");
    expect(daysLeftText(0)).toBe("0 days left to recover");
    expect(projectCountText(1)).toBe(", including 1 project and its contents");
    expect(projectCountText(0)).toBe(", including 0 projects and their contents");
  });
});

describe("roster", () => {
  it("lists members before pending invitations, a missing list counting as empty", () => {
    const members = membersOfRoster("w1", {
      members: [{ id: "m1", user_id: "u1", role: "owner", created_at: "t", display_name: "Ann", username: "ann", avatar_url: null }],
    });
    expect(members[0]).toMatchObject({ workspace_id: "w1", profile: { display_name: "Ann", username: "ann", avatar_url: null } });
    const entries = rosterEntries(members, [{ id: "i1", email: "x@y.z", role: "viewer" }]);
    expect(entries.map((entry) => entry.key)).toEqual(["member-m1", "invite-i1"]);
    expect(membersOfRoster("w1", null)).toEqual([]);
  });

  it("labels known roles and shows others as stored", () => {
    expect(["owner", "editor", "guest"].map(workspaceRoleLabel)).toEqual(["Owner", "Editor", "guest"]);
  });
});
