import { afterEach, describe, expect, it, vi } from "vitest";

import { acceptFunctionFor } from "../../model/inviteKind";
import { PENDING_INVITE_KEY, clearPendingInvite, readPendingInvite, savePendingInvite } from "../pendingInvite";

afterEach(() => {
  vi.restoreAllMocks();
  localStorage.clear();
});

describe("pending invitation", () => {
  it.each(["project", "link", "workspace"] as const)("keeps the kind %s with the token", (kind) => {
    savePendingInvite({ token: "tok_A-9", kind });
    expect(readPendingInvite()).toEqual({ token: "tok_A-9", kind });
  });

  it("holds one invitation at a time and is gone once cleared", () => {
    savePendingInvite({ token: "first", kind: "project" });
    savePendingInvite({ token: "second", kind: "workspace" });
    expect(readPendingInvite()).toEqual({ token: "second", kind: "workspace" });
    clearPendingInvite();
    expect(readPendingInvite()).toBeNull();
    expect(localStorage.getItem(PENDING_INVITE_KEY)).toBeNull();
  });

  it.each([
    ["a bare token left by an earlier version", "abc123", { token: "abc123", kind: "project" }],
    ["a bare numeric token", "12345", { token: "12345", kind: "project" }],
    ["an unknown kind", '{"token":"abc","kind":"team"}', null],
    ["a missing token", '{"kind":"workspace"}', null],
    ["a token with a path in it", '{"token":"../x","kind":"project"}', null],
    ["broken JSON", '{"token":', null],
    ["an empty value", "", null],
  ])("reads %s", (_name, stored, expected) => {
    localStorage.setItem(PENDING_INVITE_KEY, stored);
    expect(readPendingInvite()).toEqual(expected);
  });

  it("ignores blocked storage", () => {
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new DOMException("blocked", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("blocked", "SecurityError");
    });
    vi.spyOn(Storage.prototype, "removeItem").mockImplementation(() => {
      throw new DOMException("blocked", "SecurityError");
    });
    expect(() => savePendingInvite({ token: "abc", kind: "project" })).not.toThrow();
    expect(readPendingInvite()).toBeNull();
    expect(() => clearPendingInvite()).not.toThrow();
  });

  it("accepts a workspace invitation with the workspace function and the rest with the project one", () => {
    expect(acceptFunctionFor("workspace")).toBe("accept_workspace_invite");
    expect(acceptFunctionFor("project")).toBe("accept_invite");
    expect(acceptFunctionFor("link")).toBe("accept_invite");
  });
});
