import { describe, expect, it } from "vitest";

import { parsePresenceRow, safeAvatarUrl, type AvatarOrigins } from "../model/presenceSession";

const origins: AvatarOrigins = { page: "https://app.reelmark.test", storage: "https://backend.reelmark.test" };
const TOKEN = "0123456789abcdef0123456789abcdef";

const member = {
  session_token: TOKEN,
  identity_kind: "member",
  identity_ref: "user-1",
  display_name: "  Ann Lee ",
  username: " ann ",
  color: "#4A90A4",
  avatar_url: "/storage/v1/object/public/avatars/ann.png",
  can_edit: true,
  joined_at: "2026-12-17T07:00:00.000Z",
};

describe("presence rows", () => {
  it("reads a member row", () => {
    expect(parsePresenceRow(member, origins)).toEqual({
      sessionToken: TOKEN,
      id: "member:user-1",
      name: "Ann Lee",
      username: "ann",
      color: "#4A90A4",
      avatarUrl: "https://app.reelmark.test/storage/v1/object/public/avatars/ann.png",
      kind: "member",
      joinedAt: Date.parse("2026-12-17T07:00:00.000Z"),
      canEdit: true,
    });
  });

  it.each([
    ["an empty display name", { display_name: "   " }],
    ["a missing display name", { display_name: null }],
    ["an unknown identity kind", { identity_kind: "admin" }],
    ["a colour name", { color: "red" }],
    ["a colour of five digits", { color: "#12345" }],
    ["an upper-case token", { session_token: TOKEN.toUpperCase() }],
    ["a token of 15 digits", { session_token: "0123456789abcde" }],
    ["a token of 129 digits", { session_token: "a".repeat(129) }],
    ["no identity reference", { identity_ref: "" }],
  ])("drops a row with %s", (_case, change) => {
    expect(parsePresenceRow({ ...member, ...change }, origins)).toBeNull();
  });

  it.each([
    ["cuts a member's long username to 64", { username: "u".repeat(80) }, { username: "u".repeat(64) }],
    ["treats a blank username as none", { username: "  " }, { username: null }],
    ["keeps no username or avatar for a guest", { identity_kind: "guest" }, { username: null, avatarUrl: null, id: "guest:user-1" }],
    ["reads an unparsable join time as 0", { joined_at: "yesterday" }, { joinedAt: 0 }],
    ["reads a missing edit right as unknown", { can_edit: "yes" }, { canEdit: null }],
    ["accepts a colour of eight digits", { color: "#11223344" }, { color: "#11223344" }],
    ["drops an avatar on a foreign origin", { avatar_url: "https://evil.test/a.png" }, { avatarUrl: null }],
  ])("%s", (_case, change, expected) => {
    expect(parsePresenceRow({ ...member, ...change }, origins)).toMatchObject(expected);
  });

  it.each([
    ["/avatars/a.png", "https://app.reelmark.test/avatars/a.png"],
    ["https://backend.reelmark.test/storage/v1/object/public/a.png", "https://backend.reelmark.test/storage/v1/object/public/a.png"],
    ["HTTPS://APP.reelmark.test/a.png", "https://app.reelmark.test/a.png"],
    ["//evil.test/a.png", null],
    ["/\\evil.test/a.png", null],
    ["https://evil.test/a.png", null],
    ["http://app.reelmark.test/a.png", null],
    ["javascript:alert(1)", null],
    ["data:image/png;base64,AAAA", null],
    ["avatars/a.png", null],
    [42, null],
  ])("resolves the avatar %s to %s", (value, expected) => {
    expect(safeAvatarUrl(value, origins)).toBe(expected);
  });
});
