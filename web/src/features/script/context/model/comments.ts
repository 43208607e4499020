// Script comments as the context panel shows them: threads by anchor, open before resolved, and
// the reaction chips under each comment. Comments are anchored by element index.
import { blockIndexOfElement } from "../../model/elementIndex";

export interface ScriptComment {
  id: string;
  script_id: string;
  project_id: string | null;
  user_id: string;
  parent_id: string | null;
  element_index: number;
  body: string;
  is_resolved: boolean;
  created_at: string;
  updated_at: string;
  display_name: string | null;
  avatar_url: string | null;
}

export interface ScriptCommentReaction {
  id: string;
  comment_id: string;
  user_id: string;
  emoji: string;
  created_at: string;
  display_name: string | null;
}

export const REACTION_CHOICES = ["👍", "❤️", "😂", "🎬", "👏", "🔥"] as const;

export interface CommentThread {
  comment: ScriptComment;
  replies: ScriptComment[];
}

export interface ThreadGroup {
  elementIndex: number;
  threads: CommentThread[];
}

export interface GroupedThreads {
  open: ThreadGroup[];
  resolved: ThreadGroup[];
  resolvedCount: number;
}

const byCreation = (a: ScriptComment, b: ScriptComment) => a.created_at.localeCompare(b.created_at);

function groupsOf(threads: CommentThread[]): ThreadGroup[] {
  const groups = new Map<number, CommentThread[]>();
  for (const thread of threads) {
    const group = groups.get(thread.comment.element_index) ?? [];
    group.push(thread);
    groups.set(thread.comment.element_index, group);
  }
  return [...groups].sort(([a], [b]) => a - b).map(([elementIndex, group]) => ({ elementIndex, threads: group }));
}

/** Top-level comments with their replies, grouped by anchor; a thread is resolved with its top comment. */
export function groupThreads(comments: readonly ScriptComment[]): GroupedThreads {
  const sorted = [...comments].sort(byCreation);
  const threads = sorted
    .filter((comment) => comment.parent_id === null)
    .map((comment) => ({ comment, replies: sorted.filter((reply) => reply.parent_id === comment.id) }));
  const resolved = threads.filter((thread) => thread.comment.is_resolved);
  return {
    open: groupsOf(threads.filter((thread) => !thread.comment.is_resolved)),
    resolved: groupsOf(resolved),
    resolvedCount: resolved.length,
  };
}

/** Open top-level comments per block of the page (the editor's count), for the markers. */
export function openCountsByBlock(comments: readonly ScriptComment[], blockTexts: readonly string[]): Map<number, number> {
  const counts = new Map<number, number>();
  for (const comment of comments) {
    if (comment.parent_id !== null || comment.is_resolved) continue;
    const block = blockIndexOfElement(blockTexts, comment.element_index);
    if (block !== null) counts.set(block, (counts.get(block) ?? 0) + 1);
  }
  return counts;
}

export interface ReactionChip {
  emoji: string;
  count: number;
  mine: boolean;
  title: string;
}

/** One chip per emoji of a comment, in the order the emoji were first used. */
export function reactionChips(reactions: readonly ScriptCommentReaction[], commentId: string, userId: string | null): ReactionChip[] {
  const chips = new Map<string, { names: string[]; mine: boolean }>();
  for (const reaction of reactions) {
    if (reaction.comment_id !== commentId) continue;
    const chip = chips.get(reaction.emoji) ?? { names: [], mine: false };
    chip.names.push(reaction.display_name?.trim() || "Someone");
    chip.mine ||= reaction.user_id === userId;
    chips.set(reaction.emoji, chip);
  }
  return [...chips].map(([emoji, chip]) => ({ emoji, count: chip.names.length, mine: chip.mine, title: chip.names.join(", ") }));
}

/** The own reaction to remove when toggling, or null when toggling adds one. */
export function ownReaction(
  reactions: readonly ScriptCommentReaction[],
  commentId: string,
  emoji: string,
  userId: string,
): ScriptCommentReaction | null {
  return reactions.find((r) => r.comment_id === commentId && r.emoji === emoji && r.user_id === userId) ?? null;
}

export const repliesToggleText = (open: boolean, count: number) =>
  open ? "Hide replies" : `View ${count} ${count === 1 ? "reply" : "replies"}`;
