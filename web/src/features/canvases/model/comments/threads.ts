// Which threads and comments show, in which order, and how a comment's reactions add up. Deleted
// records stay in the room (their authors only flag them), so every view filters them here.
import type { TLComment, TLCommentReaction, TLCommentThread } from "tldraw";

const byTimeThenId = (a: { createdAt: number; id: string }, b: { createdAt: number; id: string }) =>
  a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

/** The threads of a page that are drawn: not deleted, resolved ones only when asked for; oldest first. */
export function visibleThreads(threads: readonly TLCommentThread[], pageId: string, showResolved: boolean): TLCommentThread[] {
  return threads.filter((thread) => thread.pageId === pageId && !thread.isDeleted && (showResolved || !thread.resolved)).sort(byTimeThenId);
}

/** A thread's comments that are not deleted, oldest first (ties by id, so every client agrees). */
export function threadComments(comments: readonly TLComment[], threadId: string): TLComment[] {
  return comments.filter((comment) => comment.threadId === threadId && !comment.isDeleted).sort(byTimeThenId);
}

export interface ReactionCount {
  emoji: string;
  count: number;
  mine: boolean;
}

/** A comment's reactions per emoji, in the order each emoji was first given. */
export function reactionCounts(reactions: readonly TLCommentReaction[], commentId: string, me: string | null): ReactionCount[] {
  const counts = new Map<string, ReactionCount>();
  for (const reaction of reactions.filter((r) => r.commentId === commentId).sort(byTimeThenId)) {
    const entry = counts.get(reaction.emoji) ?? { emoji: reaction.emoji, count: 0, mine: false };
    entry.count += 1;
    entry.mine ||= reaction.userId === me;
    counts.set(reaction.emoji, entry);
  }
  return [...counts.values()];
}
