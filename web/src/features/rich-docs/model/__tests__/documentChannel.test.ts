import { afterEach, describe, expect, it, vi } from "vitest";

import { channelUsers, createPacedSender, presentPointers, readCursorMessage } from "../documentChannel";

describe("channelUsers", () => {
  it("lists everyone but the own user, each by the presence seen last, with defaults and their pointer", () => {
    const users = channelUsers(
      {
        me: [{ id: "me", displayName: "Me", color: "#111111", lastSeen: 5 }],
        ann: [
          { id: "ann", displayName: "Ann (old tab)", color: "#222222", lastSeen: 1 },
          { id: "ann", displayName: "Ann", color: "#333333", lastSeen: 9 },
        ],
        ben: [{}],
        gone: [],
      },
      "me",
      new Map([["ann", { cursor: { x: 1, y: 2 }, focusId: "beat-1" }]]),
    );
    expect(users).toEqual([
      { id: "ann", displayName: "Ann", color: "#333333", cursor: { x: 1, y: 2 }, focusId: "beat-1" },
      { id: "ben", displayName: "User", color: "#888", cursor: null, focusId: null },
    ]);
  });

  it("forgets the pointers of users who left", () => {
    const kept = presentPointers(
      new Map([
        ["ann", { cursor: null, focusId: "a" }],
        ["ben", { cursor: null, focusId: "b" }],
      ]),
      new Set(["ben"]),
    );
    expect([...kept.keys()]).toEqual(["ben"]);
  });
});

describe("readCursorMessage", () => {
  it.each([
    [
      { userId: "ann", cursor: { x: 3, y: 4 }, focusId: "beat-2" },
      { userId: "ann", cursor: { x: 3, y: 4 }, focusId: "beat-2" },
    ],
    [
      { userId: "ann", cursor: { x: Infinity, y: 4 }, focusId: 7 },
      { userId: "ann", cursor: null, focusId: null },
    ],
    [
      { userId: "ann", cursor: { x: "3", y: 4 } },
      { userId: "ann", cursor: null, focusId: null },
    ],
    [{ userId: "me", cursor: { x: 3, y: 4 } }, null],
    [{ userId: 12, cursor: { x: 3, y: 4 } }, null],
    [{ cursor: { x: 3, y: 4 } }, null],
    ["not an object", null],
  ])("reads %j", (payload, expected) => {
    expect(readCursorMessage(payload, "me")).toEqual(expected);
  });
});

describe("createPacedSender", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  it("sends once per pause with the newest value, and nothing after it is disposed", () => {
    vi.useFakeTimers();
    const sent: string[] = [];
    const sender = createPacedSender((value: string) => sent.push(value), 100);
    sender.push("a");
    sender.push("b");
    vi.advanceTimersByTime(99);
    expect(sent).toEqual([]);
    sender.push("c");
    vi.advanceTimersByTime(1);
    expect(sent).toEqual(["c"]);
    sender.push("d");
    sender.dispose();
    vi.advanceTimersByTime(500);
    expect(sent).toEqual(["c"]);
  });
});
