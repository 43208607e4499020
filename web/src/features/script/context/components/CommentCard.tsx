// One comment or reply: its author, when, the resolve button, its text and its reactions.
// Bodies and names are other people's text and are rendered as text only.
import { formatDistanceToNow } from "date-fns";
import type { ReactNode } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import type { ReactionChip, ScriptComment } from "../model/comments";
import { ReactionsRow } from "./ReactionsRow";

export interface CommentCardProps {
  comment: ScriptComment;
  chips: ReactionChip[];
  canEdit: boolean;
  onResolve: (resolved: boolean) => void;
  onReact: (emoji: string) => void;
  /** Shown under the body: the reply controls of a top-level comment. */
  footer?: ReactNode;
  reply?: boolean;
}

function timeAgo(createdAt: string): string {
  const date = new Date(createdAt);
  return Number.isNaN(date.getTime()) ? "" : formatDistanceToNow(date, { addSuffix: true });
}

export function CommentCard({ comment, chips, canEdit, onResolve, onReact, footer, reply = false }: CommentCardProps) {
  const name = comment.display_name?.trim() || "Unknown";
  const resolved = comment.is_resolved;
  return (
    <article
      data-testid={reply ? "script-comment-reply" : "script-comment"}
      className={cn("flex flex-col gap-1 rounded-md p-2", !reply && "border border-[var(--border-subtle)]", resolved && "opacity-50")}
    >
      <header className="flex items-center gap-2 text-xs">
        <Avatar
          id={comment.user_id}
          name={comment.display_name}
          avatarUrl={comment.avatar_url}
          size={reply ? 18 : 22}
          initialsFallback="?"
        />
        <span className="font-medium">{name}</span>
        <span className="text-[var(--text-muted)]">{timeAgo(comment.created_at)}</span>
        {canEdit ? (
          <button
            type="button"
            className="ml-auto rounded p-1 text-[var(--text-muted)] hover:bg-[var(--surface-hover)]"
            title={resolved ? "Reopen" : "Mark as resolved"}
            aria-label={resolved ? "Reopen" : "Mark as resolved"}
            onClick={() => onResolve(!resolved)}
          >
            <Icon name={resolved ? "rotate-ccw" : "check"} size="sm" />
          </button>
        ) : null}
      </header>
      <p className={cn("whitespace-pre-wrap break-words text-sm", resolved && "line-through")}>{comment.body}</p>
      {!reply || chips.length ? <ReactionsRow chips={chips} onToggle={onReact} canReact={canEdit} /> : null}
      {footer}
    </article>
  );
}
