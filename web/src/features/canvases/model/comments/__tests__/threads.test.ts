import type { TLComment, TLCommentReaction, TLCommentThread } from "tldraw";
import { describe, expect, it } from "vitest";

import { reactionCounts, threadComments, visibleThreads } from "../threads";

const thread = (id: string, over: Record<string, unknown> = {}) =>
  ({ id, pageId: "page:a", createdAt: 1, resolved: null, isDeleted: false, ...over }) as TLCommentThread;
const comment = (id: string, over: Record<string, unknown> = {}) =>
  ({ id, threadId: "comment-thread:t", createdAt: 1, isDeleted: false, ...over }) as TLComment;
const reaction = (emoji: string, userId: string, createdAt: number, commentId = "comment:c") =>
  ({ id: `comment-reaction:${emoji}${userId}`, commentId, emoji, userId, createdAt }) as TLCommentReaction;

describe("visibleThreads", () => {
  const threads = [
    thread("comment-thread:late", { createdAt: 9 }),
    thread("comment-thread:b", { createdAt: 2 }),
    thread("comment-thread:a", { createdAt: 2 }),
    thread("comment-thread:done", { resolved: { at: 3, by: "u" } }),
    thread("comment-thread:gone", { isDeleted: true }),
    thread("comment-thread:other", { pageId: "page:b" }),
  ];
  it.each([
    [false, ["comment-thread:a", "comment-thread:b", "comment-thread:late"]],
    [true, ["comment-thread:done", "comment-thread:a", "comment-thread:b", "comment-thread:late"]],
  ])("with resolved shown %s: the page's live threads, oldest first", (showResolved, ids) => {
    expect(visibleThreads(threads, "page:a", showResolved).map((t) => t.id)).toEqual(ids);
  });
});

describe("threadComments", () => {
  it("gives the thread's comments oldest first, ties by id, without deleted ones or other threads'", () => {
    const comments = [
      comment("comment:reply", { createdAt: 5 }),
      comment("comment:z", { createdAt: 1 }),
      comment("comment:a", { createdAt: 1 }),
      comment("comment:removed", { createdAt: 2, isDeleted: true }),
      comment("comment:elsewhere", { threadId: "comment-thread:u" }),
    ];
    expect(threadComments(comments, "comment-thread:t").map((c) => c.id)).toEqual(["comment:a", "comment:z", "comment:reply"]);
  });
});

describe("reactionCounts", () => {
  it("counts each emoji once per person, in the order emojis were first given, marking mine", () => {
    const reactions = [
      reaction("🎉", "ann", 4),
      reaction("👍", "bob", 1),
      reaction("👍", "ann", 2),
      reaction("🎉", "bob", 3),
      reaction("👀", "ann", 1, "comment:other"),
    ];
    expect(reactionCounts(reactions, "comment:c", "ann")).toEqual([
      { emoji: "👍", count: 2, mine: true },
      { emoji: "🎉", count: 2, mine: true },
    ]);
    expect(reactionCounts(reactions, "comment:c", null).map((r) => r.mine)).toEqual([false, false]);
  });
});
