import { describe, expect, it } from "vitest";

import { DEFAULT_PAGE_PERMISSIONS, accessLabel, pageLevel, permissionsForRole, withPageLevel } from "../model/access";
import { emailInviteErrorText, unsentMailText, usernameInviteErrorText } from "../model/inviteMessages";

const NINE = Object.keys(DEFAULT_PAGE_PERMISSIONS);
const allAt = (level: "edit" | "view") => Object.fromEntries(NINE.map((key) => [key, level]));

describe("accessLabel", () => {
  it.each([
    ["owner", null, "Project Owner"],
    ["admin", { script: "none" }, "Admin"],
    ["editor", allAt("edit"), "Can Edit"],
    ["editor", {}, "Can Edit"],
    ["editor", allAt("view"), "Can View"],
    ["viewer", allAt("edit"), "Can View"],
    ["viewer", allAt("view"), "Can View"],
    ["editor", { ...allAt("edit"), script: "view" }, "Custom"],
    ["editor", { ...allAt("view"), gear: "none" }, "Custom"],
    ["guest", {}, "guest"],
  ] as const)("%s with %j reads %s", (role, permissions, expected) => {
    expect(accessLabel(role, permissions, NINE)).toBe(expected);
  });

  it("counts a missing flag-page key as edit", () => {
    expect(accessLabel("editor", allAt("view"), [...NINE, "set-view"])).toBe("Custom");
    expect(pageLevel(allAt("view"), "set-view")).toBe("edit");
  });
});

describe("presets", () => {
  it("an admin always gets a fresh copy of the full preset", () => {
    const admin = permissionsForRole("admin", { script: "none" });
    expect(admin).toEqual(DEFAULT_PAGE_PERMISSIONS);
    expect(admin).not.toBe(DEFAULT_PAGE_PERMISSIONS);
    const chosen = { script: "view" as const };
    expect(permissionsForRole("editor", chosen)).toBe(chosen);
  });

  it("setting one page on an admin's preset keeps every other page at edit", () => {
    const permissions = withPageLevel(permissionsForRole("admin", {}), "shotlist", "view");
    expect(permissions).toEqual({ ...DEFAULT_PAGE_PERMISSIONS, shotlist: "view" });
    expect(withPageLevel(null, "set-view", "none")).toEqual({ ...DEFAULT_PAGE_PERMISSIONS, "set-view": "none" });
  });
});

describe("invitation messages", () => {
  it.each([
    [
      { message: 'duplicate key value violates unique constraint "x"', code: "23505" },
      "An invite for this email is already pending",
      "An invite for this user is already pending",
    ],
    [{ message: "conflict", code: "23505" }, "conflict", "An invite for this user is already pending"],
    [
      { message: "Only the project owner and admins can manage collaborators" },
      "Only the project owner and admins can manage collaborators",
      "Only the project owner and admins can manage collaborators",
    ],
    [{ message: "" }, "Failed to invite", "Failed to invite user"],
    [null, "Failed to invite", "Failed to invite user"],
  ])("%j", (error, byEmail, byName) => {
    expect(emailInviteErrorText(error)).toBe(byEmail);
    expect(usernameInviteErrorText(error)).toBe(byName);
  });

  it("tells where to find the link when the mail did not go out", () => {
    expect(unsentMailText("Mail is off.", true)).toBe("Mail is off. Invite link copied to clipboard.");
    expect(unsentMailText(undefined, false)).toBe("The invite email could not be sent. Copy the invite link from the pending invite.");
  });
});
