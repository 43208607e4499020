// The dashboard's "Quick Ideas": jotting down an idea, the newest ideas, and the archived ones.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { cn } from "@/lib/util/cn";
import type { QuickIdea } from "../data/quickCapture";
import { useQuickIdeas } from "../data/quickLists";
import { ideaAge } from "../model/quickListLabels";

const SHOWN_IDEAS = 10;
const FOCUS_DELAY_MS = 40;

function IdeaRow({
  idea,
  archived,
  onArchive,
  onDelete,
}: {
  idea: QuickIdea;
  archived: boolean;
  onArchive: () => void;
  onDelete: () => void;
}) {
  return (
    <li className={cn("group flex items-start gap-2 py-1.5", archived && "opacity-60")}>
      <span aria-hidden className="mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full bg-primary" />
      <div className="min-w-0 flex-1">
        <p className={cn("whitespace-pre-wrap break-words text-[13px]", archived && "line-through")}>{idea.content}</p>
        <p className="text-[11px] text-muted-foreground">{ideaAge(idea.created_at, new Date())}</p>
      </div>
      <div className="flex shrink-0 items-center gap-1 opacity-0 focus-within:opacity-100 group-hover:opacity-100">
        <button type="button" className="text-[11px] text-muted-foreground hover:text-foreground" onClick={onArchive}>
          {archived ? "Restore" : "Archive"}
        </button>
        <button type="button" aria-label="Delete idea" className="text-muted-foreground hover:text-foreground" onClick={onDelete}>
          <Icon name="trash-2" size="xs" />
        </button>
      </div>
    </li>
  );
}

export function QuickIdeasCard() {
  const { ideas, archivedIdeas, isLoading, createIdea, archiveIdea, restoreIdea, deleteIdea } = useQuickIdeas();
  const [composing, setComposing] = useState(false);
  const [text, setText] = useState("");
  const [showAll, setShowAll] = useState(false);
  const [showArchived, setShowArchived] = useState(false);
  const field = useRef<HTMLTextAreaElement | null>(null);

  useEffect(() => {
    if (!composing) return;
    const timer = window.setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [composing]);

  const close = () => {
    setComposing(false);
    setText("");
  };
  const save = () => {
    const content = text.trim();
    if (!content) return;
    createIdea.mutate({ content });
    close();
  };
  const shown = showAll ? ideas : ideas.slice(0, SHOWN_IDEAS);

  return (
    <section aria-label="Quick Ideas" className="flex flex-col rounded-2xl border border-border bg-card p-4">
      <header className="flex items-center gap-2">
        <Icon name="lightbulb" size="sm" />
        <h2 className="text-[14px] font-semibold">Quick Ideas</h2>
        {ideas.length > 0 ? <Badge tone="neutral">{ideas.length}</Badge> : null}
        <Button className="ml-auto" size="sm" variant="ghost" onClick={() => (composing ? close() : setComposing(true))}>
          Capture
        </Button>
      </header>
      {composing ? (
        <div className="mt-2 flex flex-col gap-2">
          <textarea
            ref={field}
            value={text}
            placeholder="What's the idea?"
            aria-label="What's the idea?"
            onChange={(event) => setText(event.target.value)}
            onKeyDown={(event) => {
              if (event.key === "Enter" && (event.metaKey || event.ctrlKey)) {
                event.preventDefault();
                save();
              } else if (event.key === "Escape") close();
            }}
            className="min-h-16 rounded-md border border-border bg-background p-2 text-[13px]"
          />
          <div className="flex items-center gap-2">
            <span className="text-[11px] text-muted-foreground">⌘↵ to save · Esc to cancel</span>
            <Button className="ml-auto" size="sm" variant="ghost" onClick={close}>
              Cancel
            </Button>
            <Button size="sm" disabled={!text.trim()} loading={createIdea.isPending} onClick={save}>
              Save
            </Button>
          </div>
        </div>
      ) : null}
      <div className="mt-2">
        {isLoading ? (
          <p className="text-[12px] text-muted-foreground">Loading…</p>
        ) : ideas.length === 0 ? (
          composing ? null : (
            <p className="text-[12px] text-muted-foreground">Capture your first idea</p>
          )
        ) : (
          <>
            <ul>
              {shown.map((idea) => (
                <IdeaRow
                  key={idea.id}
                  idea={idea}
                  archived={false}
                  onArchive={() => archiveIdea.mutate(idea.id)}
                  onDelete={() => deleteIdea.mutate(idea.id)}
                />
              ))}
            </ul>
            {!showAll && ideas.length > SHOWN_IDEAS ? (
              <button type="button" className="text-[12px] text-muted-foreground hover:text-foreground" onClick={() => setShowAll(true)}>
                {`Show ${ideas.length - SHOWN_IDEAS} more`}
              </button>
            ) : null}
          </>
        )}
      </div>
      {archivedIdeas.length > 0 ? (
        <footer className="mt-2 border-t border-border pt-2">
          <button
            type="button"
            aria-expanded={showArchived}
            className="flex items-center gap-1 text-[12px] text-muted-foreground hover:text-foreground"
            onClick={() => setShowArchived((open) => !open)}
          >
            {`Archived (${archivedIdeas.length})`}
            <Icon name={showArchived ? "chevron-up" : "chevron-down"} size="xs" />
          </button>
          {showArchived ? (
            <ul>
              {archivedIdeas.map((idea) => (
                <IdeaRow
                  key={idea.id}
                  idea={idea}
                  archived
                  onArchive={() => restoreIdea.mutate(idea.id)}
                  onDelete={() => deleteIdea.mutate(idea.id)}
                />
              ))}
            </ul>
          ) : null}
        </footer>
      ) : null}
    </section>
  );
}
