// One comment in a thread: its author, when it was written, its text and reactions, and for its
// author the edit and delete actions.
import { formatDistanceToNowStrict } from "date-fns";
import Pencil from "lucide-react/icons/pencil";
import SmilePlus from "lucide-react/icons/smile-plus";
import Trash2 from "lucide-react/icons/trash-2";
import { useState } from "react";
import type { TLComment, TLCommentReaction, TLCommentThread } from "tldraw";

import { commentBodyMentions, commentBodyText } from "../../model/comments/commentBody";
import { reactionCounts } from "../../model/comments/threads";
import { AuthorAvatar } from "./AuthorAvatar";
import { CommentBody } from "./CommentBody";
import { CommentComposer } from "./CommentComposer";
import { deleteComment, editComment, toggleReaction } from "./commentRecords";
import { useAuthor, useComments } from "./CommentsContext";

const REACTION_EMOJIS = ["👍", "❤️", "😂", "🎉", "👀", "✅"];

export function CommentCard({
  comment,
  thread,
  isFirst,
  reactions,
}: {
  comment: TLComment;
  thread: TLCommentThread;
  isFirst: boolean;
  reactions: readonly TLCommentReaction[];
}) {
  const { editor, options, currentUserId, canComment } = useComments();
  const author = useAuthor(comment.authorId);
  const [editing, setEditing] = useState(false);
  const [palette, setPalette] = useState(false);
  const mine = canComment && comment.authorId === currentUserId;
  const counts = reactionCounts(reactions, comment.id, currentUserId);
  const react = (emoji: string) => {
    if (!currentUserId) return;
    toggleReaction(editor, options.history, comment, currentUserId, emoji);
    setPalette(false);
  };

  return (
    <article className="rk-comment-card" aria-label={`Comment by ${author.name}`}>
      <header>
        <AuthorAvatar author={author} />
        <span className="rk-comment-author">{author.name}</span>
        <time dateTime={new Date(comment.createdAt).toISOString()}>
          {formatDistanceToNowStrict(comment.createdAt, { addSuffix: true })}
        </time>
        {comment.editedAt ? <span className="rk-comment-secondary">(edited)</span> : null}
        {mine && !editing ? (
          <span className="rk-comment-card-actions">
            <button type="button" aria-label="Edit comment" title="Edit comment" onClick={() => setEditing(true)}>
              <Pencil size={14} />
            </button>
            <button
              type="button"
              aria-label={isFirst ? "Delete thread" : "Delete comment"}
              title={isFirst ? "Delete thread" : "Delete comment"}
              onClick={() => deleteComment(editor, comment, isFirst, thread)}
            >
              <Trash2 size={14} />
            </button>
          </span>
        ) : null}
      </header>
      {editing ? (
        <CommentComposer
          label="Edit comment text"
          placeholder="Edit your comment"
          submitLabel="Save"
          initialText={commentBodyText(comment.body)}
          initialMentions={commentBodyMentions(comment.body)}
          onSubmit={(body) => {
            editComment(editor, options.history, comment, body);
            setEditing(false);
          }}
          onCancel={() => setEditing(false)}
        />
      ) : (
        <CommentBody body={comment.body} />
      )}
      {counts.length > 0 || canComment ? (
        <div className="rk-comment-reactions">
          {counts.map((entry) => (
            <button
              key={entry.emoji}
              type="button"
              className="rk-comment-reaction"
              aria-pressed={entry.mine}
              aria-label={`${entry.emoji} ${entry.count}`}
              disabled={!canComment}
              onClick={() => react(entry.emoji)}
            >
              {entry.emoji} {entry.count}
            </button>
          ))}
          {canComment ? (
            <button
              type="button"
              className="rk-comment-reaction"
              aria-label="Add reaction"
              aria-expanded={palette}
              onClick={() => setPalette(!palette)}
            >
              <SmilePlus size={14} />
            </button>
          ) : null}
          {palette ? (
            <div className="rk-comment-menu" role="menu" aria-label="Reactions">
              {REACTION_EMOJIS.map((emoji) => (
                <button key={emoji} type="button" role="menuitem" aria-label={`React with ${emoji}`} onClick={() => react(emoji)}>
                  {emoji}
                </button>
              ))}
            </div>
          ) : null}
        </div>
      ) : null}
    </article>
  );
}
