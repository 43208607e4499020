// The Comments tab: the composer for a comment being started, then the open threads by anchor
// and, folded away, the resolved ones.
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { useAuth } from "@/lib/auth/AuthProvider";
import { cn } from "@/lib/util/cn";
import { useScriptComments } from "../data/useScriptComments";
import { groupThreads, type ThreadGroup } from "../model/comments";
import { CommentThreadView } from "./CommentThreadView";
import { TextComposer } from "./TextComposer";

const COMPOSER_FOCUS_DELAY_MS = 100;

export interface CommentsTabProps {
  scriptId: string;
  canEdit: boolean;
  /** The element a comment is being started on, or null. */
  commentElementIndex: number | null;
  commentSelectionText?: string | null;
  getElementText: (elementIndex: number) => string;
  onCommentSubmitted?: () => void;
  onJumpToLine: (elementIndex: number) => void;
}

export function CommentsTab(props: CommentsTabProps) {
  const { scriptId, canEdit, commentElementIndex, commentSelectionText, getElementText, onCommentSubmitted, onJumpToLine } = props;
  const userId = useAuth().user?.id ?? null;
  const data = useScriptComments(scriptId);
  const grouped = useMemo(() => groupThreads(data.comments), [data.comments]);
  const [showResolved, setShowResolved] = useState(false);

  if (data.isLoading) {
    return (
      <div className="flex justify-center p-6" role="status" aria-label="Loading comments">
        <Icon name="loader-circle" className="animate-spin" />
      </div>
    );
  }

  const quote = commentElementIndex === null ? "" : (commentSelectionText?.trim() || getElementText(commentElementIndex)).trim();
  const renderGroup = (group: ThreadGroup, resolved: boolean) => {
    const text = getElementText(group.elementIndex).trim();
    return (
      <section key={group.elementIndex} className="flex flex-col gap-1">
        <button
          type="button"
          title="Jump to this line"
          onClick={() => onJumpToLine(group.elementIndex)}
          className={cn(
            "truncate rounded border-l-2 px-2 py-1 text-left text-xs italic",
            resolved ? "border-green-600 bg-green-600/10" : "border-amber-500 bg-amber-500/10",
          )}
        >
          <span className="sr-only">Element {group.elementIndex}: </span>
          {text || "(empty line)"}
        </button>
        {group.threads.map((thread) => (
          <CommentThreadView
            key={thread.comment.id}
            thread={thread}
            reactions={data.reactions}
            userId={userId}
            canEdit={canEdit}
            sending={data.isAdding}
            onResolve={(id, isResolved) => data.resolveComment({ id, resolved: isResolved })}
            onReact={(commentId, emoji) => data.toggleReaction({ commentId, emoji })}
            onReply={(parent, body) => data.addComment({ elementIndex: parent.element_index, body, parentId: parent.id })}
          />
        ))}
      </section>
    );
  };

  const hasThreads = grouped.open.length + grouped.resolved.length > 0;
  return (
    <div className="flex h-full min-h-0 flex-col gap-2 p-2">
      {commentElementIndex !== null && canEdit ? (
        <div className="flex flex-col gap-1">
          <blockquote className="line-clamp-3 border-l-2 border-amber-500 pl-2 text-xs italic">{quote}</blockquote>
          <TextComposer
            placeholder="Add a comment…"
            sending={data.isAdding}
            focusDelayMs={COMPOSER_FOCUS_DELAY_MS}
            focusKey={commentElementIndex}
            onSend={async (body) => {
              const saved = await data.addComment({ elementIndex: commentElementIndex, body, parentId: null });
              if (saved) onCommentSubmitted?.();
              return saved;
            }}
          />
        </div>
      ) : (
        <p className="text-xs text-[var(--text-muted)]">
          Select text in the script and click <strong>Add Comment</strong> to start a thread.
        </p>
      )}
      {!hasThreads ? (
        <div className="p-4 text-center text-sm">
          <p>No comments yet.</p>
          <p className="text-[var(--text-muted)]">Add one above to start a discussion.</p>
        </div>
      ) : (
        <>
          <div className={cn("flex min-h-0 flex-col gap-3 overflow-y-auto", showResolved ? "basis-1/2" : "flex-1")}>
            {grouped.open.length ? (
              grouped.open.map((group) => renderGroup(group, false))
            ) : (
              <p className="p-4 text-center text-sm">All comments resolved</p>
            )}
          </div>
          {grouped.resolvedCount ? (
            <>
              <button
                type="button"
                aria-expanded={showResolved}
                onClick={() => setShowResolved((open) => !open)}
                className="flex items-center gap-1 text-xs text-green-700"
              >
                <Icon name={showResolved ? "chevron-down" : "chevron-right"} size="sm" />
                Resolved ({grouped.resolvedCount})
              </button>
              {showResolved ? (
                <div className="flex min-h-0 basis-1/2 flex-col gap-3 overflow-y-auto">
                  {grouped.resolved.map((group) => renderGroup(group, true))}
                </div>
              ) : null}
            </>
          ) : null}
        </>
      )}
    </div>
  );
}
