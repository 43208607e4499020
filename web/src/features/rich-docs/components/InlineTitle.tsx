// A document title being renamed in place: Enter or leaving the field commits a changed,
// non-empty title; Escape cancels.
import { useRef, useState } from "react";

export function InlineTitle({ initial, onDone }: { initial: string; onDone(title: string | null): void }) {
  const [value, setValue] = useState(initial);
  const finished = useRef(false);
  const finish = (title: string | null) => {
    if (finished.current) return;
    finished.current = true;
    const trimmed = title?.trim() ?? "";
    onDone(trimmed && trimmed !== initial ? trimmed : null);
  };
  return (
    <input
      autoFocus
      aria-label="Document title"
      value={value}
      className="w-full min-w-0 rounded border border-[var(--accent)] bg-[var(--bg-body)] px-1 text-sm text-[var(--text-pri)]"
      onChange={(event) => setValue(event.target.value)}
      onClick={(event) => event.stopPropagation()}
      onDoubleClick={(event) => event.stopPropagation()}
      onKeyDown={(event) => {
        event.stopPropagation();
        if (event.key === "Enter") finish(value);
        else if (event.key === "Escape") finish(null);
      }}
      onBlur={() => finish(value)}
    />
  );
}
