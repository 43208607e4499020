// An open thread: its comments oldest first, its resolution, and a reply field for those who may
// comment.
import Check from "lucide-react/icons/check";
import RotateCcw from "lucide-react/icons/rotate-ccw";
import X from "lucide-react/icons/x";
import type { TLComment, TLCommentReaction, TLCommentThread } from "tldraw";

import { threadComments } from "../../model/comments/threads";
import { CommentCard } from "./CommentCard";
import { CommentComposer } from "./CommentComposer";
import { CommentPanel } from "./CommentPanel";
import { replyTo, setResolved } from "./commentRecords";
import { useAuthor, useComments } from "./CommentsContext";
import { commentUiState } from "./commentState";
import { pinPoint } from "./pinPlacement";

export function CommentThreadView({
  thread,
  comments,
  reactions,
}: {
  thread: TLCommentThread;
  comments: readonly TLComment[];
  reactions: readonly TLCommentReaction[];
}) {
  const { editor, options, currentUserId, canComment, onPostComment } = useComments();
  const resolver = useAuthor(thread.resolved?.by ?? "");
  const at = pinPoint(editor, thread);
  if (!at) return null;
  const shown = threadComments(comments, thread.id);
  const close = () => commentUiState(editor).openThreadId.set(null);
  const ownReactions = reactions.filter((reaction) => reaction.threadId === thread.id);

  return (
    <CommentPanel at={at} label="Comment thread">
      <div className="rk-comment-panel-bar">
        {thread.resolved ? <span className="rk-comment-secondary">Resolved by {resolver.name}</span> : <span />}
        <span className="rk-comment-card-actions">
          {canComment && currentUserId ? (
            thread.resolved ? (
              <button
                type="button"
                aria-label="Reopen thread"
                title="Reopen thread"
                onClick={() => setResolved(editor, options.history, thread, null)}
              >
                <RotateCcw size={15} />
              </button>
            ) : (
              <button
                type="button"
                aria-label="Resolve thread"
                title="Resolve thread"
                onClick={() => {
                  setResolved(editor, options.history, thread, currentUserId);
                  if (!commentUiState(editor).showResolved.get()) close();
                }}
              >
                <Check size={15} />
              </button>
            )
          ) : null}
          <button type="button" aria-label="Close thread" title="Close thread" onClick={close}>
            <X size={15} />
          </button>
        </span>
      </div>
      <div className="rk-comment-thread">
        {shown.map((comment, n) => (
          <CommentCard key={comment.id} comment={comment} thread={thread} isFirst={n === 0} reactions={ownReactions} />
        ))}
      </div>
      {canComment && currentUserId ? (
        <CommentComposer
          key={thread.id}
          label="Reply"
          placeholder="Reply"
          submitLabel="Post reply"
          onSubmit={(body) => onPostComment?.(replyTo(editor, options.history, thread, currentUserId, body))}
          onCancel={close}
        />
      ) : null}
    </CommentPanel>
  );
}
