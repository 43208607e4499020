// Reading and writing a canvas's comment records. They live in the editor's store beside the
// shapes but outside the kit's record union, so they are reached through one typed view of the
// store here. Every write runs under the extension's history option; deletes never join undo.
import {
  createComment,
  createCommentReactionId,
  createCommentThread,
  type Editor,
  type Store,
  type TLComment,
  type TLCommentAnchor,
  type TLCommentReaction,
  type TLCommentThread,
  type TLRichText,
  useValue,
} from "tldraw";

import type { CommentHistory } from "./commentsExtension";

type CommentRecord = TLCommentThread | TLComment | TLCommentReaction;

function commentStore(editor: Editor): Store<CommentRecord> {
  return editor.store as unknown as Store<CommentRecord>;
}

function write(editor: Editor, history: CommentHistory, records: { put?: CommentRecord[]; remove?: CommentRecord["id"][] }) {
  editor.run(
    () => {
      const store = commentStore(editor);
      if (records.put?.length) store.put(records.put);
      if (records.remove?.length) store.remove(records.remove);
    },
    { history },
  );
}

export function useCommentRecords(editor: Editor) {
  const store = commentStore(editor);
  const threads = useValue("comment threads", () => store.query.records("comment-thread").get(), [store]);
  const comments = useValue("comments", () => store.query.records("comment").get(), [store]);
  const reactions = useValue("comment reactions", () => store.query.records("comment-reaction").get(), [store]);
  return { threads, comments, reactions };
}

/** Starts a thread with its first comment; gives the comment as stored. */
export function startThread(
  editor: Editor,
  history: CommentHistory,
  args: { pageId: string; anchor: TLCommentAnchor; authorId: string; body: TLRichText },
): { thread: TLCommentThread; comment: TLComment } {
  const pageId = args.pageId as TLCommentThread["pageId"];
  const thread = createCommentThread({ pageId, anchor: args.anchor, createdBy: args.authorId });
  const comment = createComment({ threadId: thread.id, pageId, authorId: args.authorId, body: args.body, now: thread.createdAt });
  write(editor, history, { put: [thread, comment] });
  return { thread, comment };
}

export function replyTo(editor: Editor, history: CommentHistory, thread: TLCommentThread, authorId: string, body: TLRichText): TLComment {
  const comment = createComment({ threadId: thread.id, pageId: thread.pageId, authorId, body });
  write(editor, history, { put: [comment] });
  return comment;
}

/** Stores a comment again with new meta (the author entry added after posting). */
export function restoreCommentMeta(editor: Editor, history: CommentHistory, comment: TLComment, meta: TLComment["meta"]) {
  const current = commentStore(editor).get(comment.id);
  if (current?.typeName === "comment") write(editor, history, { put: [{ ...current, meta }] });
}

export function editComment(editor: Editor, history: CommentHistory, comment: TLComment, body: TLRichText) {
  write(editor, history, { put: [{ ...comment, body, editedAt: Date.now() }] });
}

/** Removes a comment; the first comment of a thread takes its thread with it. */
export function deleteComment(editor: Editor, comment: TLComment, isFirst: boolean, thread: TLCommentThread) {
  if (isFirst) write(editor, "ignore", { put: [{ ...thread, isDeleted: true }] });
  else write(editor, "ignore", { put: [{ ...comment, isDeleted: true }] });
}

export function deleteThread(editor: Editor, thread: TLCommentThread) {
  write(editor, "ignore", { put: [{ ...thread, isDeleted: true }] });
}

export function setResolved(editor: Editor, history: CommentHistory, thread: TLCommentThread, by: string | null) {
  write(editor, history, { put: [{ ...thread, resolved: by ? { at: Date.now(), by } : null }] });
}

export function moveThread(editor: Editor, history: CommentHistory, thread: TLCommentThread, anchor: TLCommentAnchor) {
  write(editor, history, { put: [{ ...thread, anchor }] });
}

/** Adds the person's reaction with this emoji, or takes it back when they gave it already. */
export function toggleReaction(editor: Editor, history: CommentHistory, comment: TLComment, userId: string, emoji: string) {
  const id = createCommentReactionId(comment.id, userId, emoji);
  if (commentStore(editor).has(id)) {
    write(editor, "ignore", { remove: [id] });
    return;
  }
  const reaction: TLCommentReaction = {
    id,
    typeName: "comment-reaction",
    commentId: comment.id,
    threadId: comment.threadId,
    pageId: comment.pageId,
    userId,
    emoji,
    createdAt: Date.now(),
    meta: {},
  };
  write(editor, history, { put: [reaction] });
}
