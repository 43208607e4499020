import { describe, expect, it } from "vitest";

import {
  authorEntriesKey,
  buildAuthorDirectory,
  liveAuthorEntries,
  metaWithStoredAuthor,
  storedAuthorEntries,
  storedAuthorOf,
} from "../authorDirectory";

const colorOf = (id: string) => `colour-of-${id}`;

describe("storedAuthorOf", () => {
  it.each([
    [
      "a full entry",
      { reelmarkAuthor: { name: "Ann", color: "#123456", image: "https://x/a.png" } },
      { name: "Ann", color: "#123456", image: "https://x/a.png" },
    ],
    ["a name alone", { reelmarkAuthor: { name: "Ann" } }, { name: "Ann" }],
    ["a colour that is no text", { reelmarkAuthor: { name: "Ann", color: 7 } }, null],
    ["a picture that is no text", { reelmarkAuthor: { name: "Ann", image: null } }, null],
    ["no name", { reelmarkAuthor: { color: "#123456" } }, null],
    ["an entry that is a list", { reelmarkAuthor: ["Ann"] }, null],
    ["meta that is a list", [{ reelmarkAuthor: { name: "Ann" } }], null],
    ["no meta", null, null],
  ])("%s", (_what, meta, expected) => {
    expect(storedAuthorOf(meta)).toEqual(expected);
  });
});

describe("buildAuthorDirectory", () => {
  const live = liveAuthorEntries([
    { userId: "user:u1", userName: "Ann (live)", color: "#aaaaaa" },
    { userId: "user:guest:g1", userName: "", color: "#bbbbbb" },
  ]);
  const stored = storedAuthorEntries(
    [
      { authorId: "u1", meta: { reelmarkAuthor: { name: "Ann (stored)" } } },
      { authorId: "u2", meta: { reelmarkAuthor: { name: "Bob", color: "#222222" } } },
      { authorId: "u3", meta: { reelmarkAuthor: { name: "Cy", color: 3 } } },
    ],
    colorOf,
  );

  it.each([
    [
      "a stored author overrides the live one, with the identity colour when it stored none",
      "u1",
      { name: "Ann (stored)", color: "colour-of-u1" },
    ],
    ["a live guest without a name is a Guest", "guest:g1", { name: "Guest", color: "#bbbbbb" }],
    ["a stored author keeps their stored colour", "u2", { name: "Bob", color: "#222222" }],
    ["a malformed stored entry counts as none", "u3", undefined],
    ["the current user overrides both", "u9", { name: "Me", color: "#999999", image: "https://x/me.png" }],
  ])("%s", (_what, id, author) => {
    const directory = buildAuthorDirectory(live, stored, { id: "user:u9", name: "Me", color: "#999999", imageUrl: "https://x/me.png" });
    expect(directory.get(id)).toEqual(author);
  });

  it("a present collaborator still names an author whose stored entry is malformed", () => {
    const withCy = liveAuthorEntries([{ userId: "user:u3", userName: "Cy", color: "#333333" }]);
    expect(buildAuthorDirectory(withCy, stored, null).get("u3")).toEqual({ name: "Cy", color: "#333333" });
  });

  it("compares sources by content, whatever their order", () => {
    expect(authorEntriesKey([...live].reverse())).toBe(authorEntriesKey(live));
    expect(authorEntriesKey(stored)).not.toBe(authorEntriesKey(stored.slice(1)));
  });
});

describe("metaWithStoredAuthor", () => {
  const me = { id: "user:guest:g1", name: "", color: "#445566", imageUrl: "" };
  it.each([
    [
      "my comment gets my entry beside its meta",
      { authorId: "guest:g1", meta: { keep: 1 } },
      me,
      { keep: 1, reelmarkAuthor: { name: "Guest", color: "#445566" } },
    ],
    ["someone else's comment is left as it is", { authorId: "u2", meta: { keep: 1 } }, me, null],
    ["without a current user nothing is stored", { authorId: "guest:g1", meta: {} }, null, null],
  ])("%s", (_what, comment, current, meta) => {
    expect(metaWithStoredAuthor(comment, current)).toEqual(meta);
  });
});
