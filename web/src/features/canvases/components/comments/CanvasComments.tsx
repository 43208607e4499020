// The comments interface of one canvas: pins, the open thread or a new comment's composer, and,
// while the comment tool is on, the switch that shows resolved threads. It draws every thread the
// room holds; what a viewer may do follows the extension's `canComment`.
import { useEffect, useLayoutEffect, useMemo } from "react";
import { useEditor, useValue, type TLComment } from "tldraw";

import type { CommentAuthor } from "../../model/comments/authorDirectory";
import type { MentionSuggestion } from "../../model/comments/mentionSuggestions";
import { visibleThreads } from "../../model/comments/threads";
import { CommentDraftView } from "./CommentDraftView";
import { COMMENT_LAYER_STYLE } from "./commentLayerStyle";
import { CommentPins } from "./CommentPins";
import { moveThread, useCommentRecords } from "./commentRecords";
import { CommentsContext, type CommentsContextValue } from "./CommentsContext";
import type { CommentsExtension } from "./commentsExtension";
import { commentUiState } from "./commentState";
import { CommentThreadView } from "./CommentThreadView";
import { lostShapePoint } from "./pinPlacement";

export interface CanvasCommentsProps {
  extension: CommentsExtension;
  currentUserId: string | null;
  resolveAuthor: (authorId: string) => CommentAuthor | undefined;
  onPostComment?: (comment: TLComment) => void;
  getMentionSuggestions?: (query: string) => MentionSuggestion[];
}

export function CanvasComments({ extension, currentUserId, resolveAuthor, onPostComment, getMentionSuggestions }: CanvasCommentsProps) {
  const editor = useEditor();
  const state = commentUiState(editor);
  const { options } = extension;
  const pageId = useValue("page", () => editor.getCurrentPageId(), [editor]);
  const commenting = useValue("comment tool", () => editor.getCurrentToolId() === "comment", [editor]);
  const showResolved = useValue("show resolved comments", () => state.showResolved.get(), [state]);
  const openId = useValue("open comment thread", () => state.openThreadId.get(), [state]);
  const draft = useValue("comment draft", () => state.draft.get(), [state]);
  const { threads, comments, reactions } = useCommentRecords(editor);

  useLayoutEffect(() => {
    state.currentUserId.set(currentUserId);
  }, [state, currentUserId]);

  const canComment = useValue("can comment", () => options.canComment({ editor, currentUserId }), [options, editor, currentUserId]);
  const shown = useMemo(() => visibleThreads(threads, pageId, showResolved), [threads, pageId, showResolved]);
  const open = shown.find((thread) => thread.id === openId) ?? null;
  const resolvedCount = threads.filter((thread) => thread.pageId === pageId && !thread.isDeleted && thread.resolved).length;

  // A thread whose shape was deleted keeps its place: its creator turns it into a point there.
  const orphaned = useValue(
    "comment threads without their shape",
    () => shown.filter((thread) => thread.createdBy === currentUserId && lostShapePoint(editor, thread)),
    [editor, shown, currentUserId],
  );
  useEffect(() => {
    if (!canComment) return;
    for (const thread of orphaned) {
      const point = lostShapePoint(editor, thread);
      if (point) moveThread(editor, options.history, thread, { type: "point", ...point });
    }
  }, [editor, options.history, orphaned, canComment]);

  const context = useMemo<CommentsContextValue>(
    () => ({ editor, options, currentUserId, canComment, resolveAuthor, onPostComment, getMentionSuggestions }),
    [editor, options, currentUserId, canComment, resolveAuthor, onPostComment, getMentionSuggestions],
  );

  return (
    <CommentsContext.Provider value={context}>
      <style>{COMMENT_LAYER_STYLE}</style>
      <CommentPins threads={shown} comments={comments} />
      {draft ? (
        <CommentDraftView draft={draft} />
      ) : open ? (
        <CommentThreadView thread={open} comments={comments} reactions={reactions} />
      ) : null}
      {commenting ? (
        <div className="rk-comment-filters" role="group" aria-label="Comment filters">
          <button type="button" aria-pressed={showResolved} onClick={() => state.showResolved.set(!showResolved)}>
            {showResolved ? "Hide resolved" : `Show resolved (${resolvedCount})`}
          </button>
        </div>
      ) : null}
    </CommentsContext.Provider>
  );
}
