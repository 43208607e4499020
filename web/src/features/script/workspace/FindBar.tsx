// The find bar above the page: the script's elements that hold the query, one current
// match that the editor scrolls to, Enter and Shift+Enter to move through them, Escape to close.
import { useEffect, useMemo, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { findMatches, stepMatch } from "../model/findMatches";
import type { ScriptBlock } from "../model/parseFountain";

const FOCUS_DELAY_MS = 80;

export interface FindBarProps {
  elements: readonly ScriptBlock[];
  onJump: (elementIndex: number) => void;
  onClose: () => void;
}

function IconButton({ label, icon, onClick }: { label: string; icon: string; onClick: () => void }) {
  return (
    <button type="button" aria-label={label} onClick={onClick} className="rounded p-1 text-muted-foreground hover:bg-muted">
      <Icon name={icon} size="sm" />
    </button>
  );
}

export function FindBar({ elements, onJump, onClose }: FindBarProps) {
  const [query, setQuery] = useState("");
  const [current, setCurrent] = useState(0);
  const input = useRef<HTMLInputElement>(null);
  const matches = useMemo(() => findMatches(elements, query), [elements, query]);
  const jump = useRef(onJump);
  jump.current = onJump;

  useEffect(() => {
    const timer = window.setTimeout(() => input.current?.focus(), FOCUS_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, []);
  // A new number of matches starts again at the first.
  useEffect(() => setCurrent(0), [matches.length]);
  const target = matches[Math.min(current, matches.length - 1)];
  useEffect(() => {
    if (target !== undefined) jump.current(target);
  }, [target, matches]);

  const step = (direction: 1 | -1) => setCurrent((at) => stepMatch(at, matches.length, direction));
  const counter = matches.length ? `${Math.min(current, matches.length - 1) + 1}/${matches.length}` : query ? "0" : "";

  return (
    <div
      data-testid="script-find-bar"
      className="absolute right-6 top-2 z-20 flex w-[300px] items-center gap-1 rounded-lg border bg-background px-2 py-1 shadow-md"
    >
      <Icon name="search" size="sm" className="text-muted-foreground" />
      <input
        ref={input}
        value={query}
        placeholder="Find…"
        aria-label="Find in script"
        className="min-w-0 flex-1 bg-transparent text-sm outline-none"
        onChange={(event) => setQuery(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            step(event.shiftKey ? -1 : 1);
          } else if (event.key === "Escape") {
            event.preventDefault();
            onClose();
          }
        }}
      />
      <span data-testid="script-find-count" className="text-xs tabular-nums text-muted-foreground">
        {counter}
      </span>
      <IconButton label="Previous match" icon="chevron-up" onClick={() => step(-1)} />
      <IconButton label="Next match" icon="chevron-down" onClick={() => step(1)} />
      <IconButton label="Close search" icon="x" onClick={onClose} />
    </div>
  );
}
