import { describe, expect, it } from "vitest";

import { nativeContextMessage, nativeUserMessage } from "../nativeMessages";

describe("messages to the native host", () => {
  it.each([
    [
      { email: "ada@reelmark.test", user_metadata: { full_name: " Ada L ", name: "ada", avatar_url: "https://a/x.png" } },
      { name: "Ada L", email: "ada@reelmark.test", avatarUrl: "https://a/x.png" },
    ],
    [
      { email: "ada@reelmark.test", user_metadata: { name: "ada" } },
      { name: "ada", email: "ada@reelmark.test", avatarUrl: null },
    ],
    [
      { email: "ada@reelmark.test", user_metadata: {} },
      { name: "ada@reelmark.test", email: "ada@reelmark.test", avatarUrl: null },
    ],
    [
      { email: undefined, user_metadata: { full_name: "  " } },
      { name: "Account", email: null, avatarUrl: null },
    ],
  ])("user %j", (user, expected) => {
    expect(nativeUserMessage(user)).toEqual({ type: "user", ...expected });
  });

  const base = { path: "/project/p1/gear?x=1", projectId: "p1", projectName: "Dune", collaborative: true, pageName: "Gear" };
  it.each([
    [
      { docTitle: null, count: null },
      { pageName: "Gear", pageCount: null, renameable: false },
    ],
    [
      { docTitle: null, count: 12 },
      { pageName: "Gear", pageCount: "12", renameable: false },
    ],
    [
      { docTitle: null, count: "" },
      { pageName: "Gear", pageCount: null, renameable: false },
    ],
    [
      { docTitle: { title: "Notes" }, count: undefined },
      { pageName: "Notes", pageCount: null, renameable: false },
    ],
    [
      { docTitle: { title: "Notes", onRename: () => {} }, count: 0 },
      { pageName: "Notes", pageCount: "0", renameable: true },
    ],
  ])("context %#", (input, expected) => {
    expect(nativeContextMessage({ ...base, ...input })).toEqual({
      type: "context",
      path: "/project/p1/gear?x=1",
      projectId: "p1",
      projectName: "Dune",
      collaborative: true,
      ...expected,
    });
  });
});
