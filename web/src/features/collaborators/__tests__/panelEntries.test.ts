import { describe, expect, it } from "vitest";

import { canManageEntry, panelEntries, type CollaboratorLike } from "../model/panelEntries";

const collab = (id: string, userId: string, name: string | null, role = "editor"): CollaboratorLike => ({
  id,
  user_id: userId,
  role,
  page_permissions: {},
  profile: { display_name: name, avatar_url: null, username: null },
});

describe("panelEntries", () => {
  const rows = [collab("c1", "u-zoe", "Zoe"), collab("c2", "u-me", "Mia"), collab("c3", "u-x", null, "viewer")];

  it("puts the signed-in user first, then everyone by name, the owner included", () => {
    const entries = panelEntries("u-own", { display_name: "Bea", avatar_url: null, username: "bea" }, rows, "u-me", null);
    expect(entries.map((entry) => [entry.id, entry.name])).toEqual([
      ["c2", "Mia"],
      ["owner-u-own", "Bea"],
      ["c3", "Unnamed"],
      ["c1", "Zoe"],
    ]);
    expect(entries.every((entry) => entry.presence === "unknown")).toBe(true);
  });

  it.each([
    ["u-own", "You"],
    ["u-me", "Project Owner"],
  ])("names an owner without a display name (viewer %s)", (myId, name) => {
    expect(panelEntries("u-own", null, [], myId, null)[0]?.name).toBe(name);
  });

  it("marks presence only while connected, the signed-in user always online", () => {
    const connected = panelEntries(null, null, rows, "u-me", { connection: "connected", activeUserIds: new Set(["u-zoe"]) });
    expect(Object.fromEntries(connected.map((entry) => [entry.userId, entry.presence]))).toEqual({
      "u-me": "online",
      "u-zoe": "online",
      "u-x": "offline",
    });
    const failed = panelEntries(null, null, rows, "u-me", { connection: "error", activeUserIds: new Set(["u-zoe"]) });
    expect(failed.every((entry) => entry.presence === "unknown")).toBe(true);
  });

  it("lets an admin manage everyone but themself and the owner", () => {
    const entries = panelEntries("u-own", null, rows, "u-me", null);
    expect(entries.filter((entry) => canManageEntry(entry, true)).map((entry) => entry.id)).toEqual(["c3", "c1"]);
    expect(entries.some((entry) => canManageEntry(entry, false))).toBe(false);
  });
});
