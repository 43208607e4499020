// A clock time of the sheet: the formatted time when read-only; editable, the time is shown until
// it is clicked and then typed over ("930a", "14.15", "7p"), committing after a pause in typing
// or on leaving; text that is no time commits nothing, Escape restores the stored time.
import { useEffect, useRef, useState } from "react";

import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { cn } from "@/lib/util/cn";

import { formatClock } from "@/features/schedule/model/scheduleTiming";

import { typedTimeValue } from "../../model/documentTime";
import { useDebouncedCommit } from "./useDebouncedCommit";

export interface TimeCellProps {
  value: string | null | undefined;
  onCommit: (time: string) => void;
  editable: boolean;
  label?: string;
  /** Always an input (with a dash as placeholder) instead of a time that turns into one. */
  bare?: boolean;
  title?: string;
  className?: string;
}

export function TimeCell({ value, onCommit, editable, label, bare = false, title, className }: TimeCellProps) {
  const format = useTimeFormat();
  const stored = value ?? "";
  const [committed, setCommitted] = useState(stored);
  const committedRef = useRef(stored);
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState("");
  // Escape leaves without committing, also when the browser reports the leaving as a blur.
  const escaped = useRef(false);

  useEffect(() => {
    committedRef.current = stored;
    setCommitted(stored);
  }, [stored]);

  const commitText = (typed: string) => {
    const next = typedTimeValue(typed);
    if (next === null || next === committedRef.current) return;
    committedRef.current = next;
    setCommitted(next);
    onCommit(next);
  };
  const commit = useDebouncedCommit<string>(commitText);

  const shown = committed ? formatClock(committed, format) : "";
  if (!editable) return <span className={cn("cs-time", className)}>{formatClock(stored, format)}</span>;

  if (!editing && !bare) {
    return (
      <button
        type="button"
        className={cn("cs-time cs-time-button", className)}
        title={title}
        aria-label={label}
        onClick={(event) => {
          event.stopPropagation();
          setText(shown);
          setEditing(true);
        }}
      >
        {formatClock(committed, format)}
      </button>
    );
  }
  return (
    <input
      className={cn("cs-inline-input cs-time-input", className)}
      inputMode="numeric"
      aria-label={label}
      placeholder="—"
      autoFocus={!bare}
      value={editing ? text : shown}
      onFocus={(event) => {
        escaped.current = false;
        if (!editing) {
          setText(shown);
          setEditing(true);
        }
        event.currentTarget.select();
      }}
      onClick={(event) => event.stopPropagation()}
      onChange={(event) => {
        setText(event.target.value);
        commit.schedule(event.target.value);
      }}
      onBlur={() => {
        commit.cancel();
        if (!escaped.current) commitText(text);
        escaped.current = false;
        setEditing(false);
      }}
      onKeyDown={(event) => {
        if (event.key === "Enter") event.currentTarget.blur();
        if (event.key === "Escape") {
          escaped.current = true;
          commit.cancel();
          setText(stored ? formatClock(stored, format) : "");
          committedRef.current = stored;
          setCommitted(stored);
          setEditing(false);
          if (bare) event.currentTarget.blur();
        }
      }}
    />
  );
}
