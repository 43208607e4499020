// The reactions under a comment: one chip per emoji with its count, and the six choices.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { REACTION_CHOICES, type ReactionChip } from "../model/comments";

export interface ReactionsRowProps {
  chips: ReactionChip[];
  onToggle: (emoji: string) => void;
  canReact: boolean;
}

export function ReactionsRow({ chips, onToggle, canReact }: ReactionsRowProps) {
  const [choosing, setChoosing] = useState(false);
  return (
    <div className="flex flex-wrap items-center gap-1">
      {chips.map((chip) => (
        <button
          key={chip.emoji}
          type="button"
          title={chip.title}
          disabled={!canReact}
          data-testid="script-comment-reaction"
          aria-pressed={chip.mine}
          onClick={() => onToggle(chip.emoji)}
          className={cn(
            "inline-flex items-center gap-1 rounded-full border px-1.5 py-0.5 text-xs",
            chip.mine ? "border-amber-500 bg-amber-500/15" : "border-[var(--border-subtle)]",
          )}
        >
          <span>{chip.emoji}</span>
          <span>{chip.count}</span>
        </button>
      ))}
      {canReact ? (
        <button
          type="button"
          title="Add reaction"
          aria-label="Add reaction"
          aria-expanded={choosing}
          onClick={() => setChoosing((open) => !open)}
          className="inline-flex items-center rounded-full p-1 text-[var(--text-muted)] hover:bg-[var(--surface-hover)]"
        >
          <Icon name="smile-plus" size="sm" />
        </button>
      ) : null}
      {choosing ? (
        <div role="group" aria-label="Reactions" className="flex gap-0.5 rounded-md border border-[var(--border-subtle)] p-0.5">
          {REACTION_CHOICES.map((emoji) => (
            <button
              key={emoji}
              type="button"
              className="rounded px-1 hover:bg-[var(--surface-hover)]"
              onClick={() => {
                onToggle(emoji);
                setChoosing(false);
              }}
            >
              {emoji}
            </button>
          ))}
        </div>
      ) : null}
    </div>
  );
}
