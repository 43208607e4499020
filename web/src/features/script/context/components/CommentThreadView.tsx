// A top-level comment with its replies and the reply box.
import { useState, type ReactNode } from "react";

import { reactionChips, repliesToggleText, type CommentThread, type ScriptCommentReaction } from "../model/comments";
import { CommentCard } from "./CommentCard";
import { TextComposer } from "./TextComposer";

export interface CommentThreadViewProps {
  thread: CommentThread;
  reactions: ScriptCommentReaction[];
  userId: string | null;
  canEdit: boolean;
  sending: boolean;
  onResolve: (id: string, resolved: boolean) => void;
  onReact: (commentId: string, emoji: string) => void;
  onReply: (parent: CommentThread["comment"], body: string) => Promise<boolean>;
}

export function CommentThreadView({ thread, reactions, userId, canEdit, sending, onResolve, onReact, onReply }: CommentThreadViewProps) {
  const [repliesOpen, setRepliesOpen] = useState(true);
  const [replying, setReplying] = useState(false);
  const { comment, replies } = thread;
  const cardOf = (item: CommentThread["comment"], reply: boolean, footer?: ReactNode) => (
    <CommentCard
      key={item.id}
      comment={item}
      reply={reply}
      chips={reactionChips(reactions, item.id, userId)}
      canEdit={canEdit}
      onResolve={(resolved) => onResolve(item.id, resolved)}
      onReact={(emoji) => onReact(item.id, emoji)}
      footer={footer}
    />
  );

  const footer = (
    <div className="flex flex-col gap-1">
      <div className="flex gap-3 text-xs text-[var(--text-muted)]">
        {replies.length ? (
          <button type="button" onClick={() => setRepliesOpen((open) => !open)}>
            {repliesToggleText(repliesOpen, replies.length)}
          </button>
        ) : null}
        {canEdit ? (
          <button type="button" onClick={() => setReplying((open) => !open)}>
            {replying ? "Cancel" : "Reply"}
          </button>
        ) : null}
      </div>
      {repliesOpen && replies.length ? (
        <div className="flex flex-col gap-1 border-l pl-2">{replies.map((reply) => cardOf(reply, true))}</div>
      ) : null}
      {replying ? (
        <TextComposer
          placeholder="Write a reply…"
          sending={sending}
          onSend={async (body) => {
            const saved = await onReply(comment, body);
            if (saved) setReplying(false);
            return saved;
          }}
        />
      ) : null}
    </div>
  );

  return cardOf(comment, false, footer);
}
