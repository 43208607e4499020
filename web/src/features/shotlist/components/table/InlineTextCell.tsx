// A click-to-edit one-line cell: the value in a button, an input while editing. Enter or leaving
// saves a changed text, Escape puts the value back.
import { useEffect, useRef, useState } from "react";

import { cn } from "@/lib/util/cn";
import { OverflowTooltip } from "./OverflowTooltip";
import { FIELD_TRIGGER_CLASS, FIELD_VALUE_CLASS } from "./TableGrid";

export interface InlineTextCellProps {
  value: string;
  /** What the closed cell shows; the value itself when not given. */
  display?: string;
  placeholder?: string;
  label: string;
  onSave: (text: string) => void;
  disabled?: boolean;
  emptyText?: string;
  tabular?: boolean;
}

export function InlineTextCell({ value, display, placeholder, label, onSave, disabled, emptyText = "", tabular }: InlineTextCellProps) {
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(value);
  const input = useRef<HTMLInputElement>(null);
  const shown = display ?? value;

  useEffect(() => {
    if (!editing) setText(value);
  }, [value, editing]);
  useEffect(() => {
    if (!editing || !input.current) return;
    input.current.focus();
    input.current.setSelectionRange(input.current.value.length, input.current.value.length);
  }, [editing]);

  if (disabled)
    return (
      <OverflowTooltip text={shown}>
        <span className={cn(FIELD_VALUE_CLASS, "text-sm", tabular && "tabular-nums")}>{shown || emptyText}</span>
      </OverflowTooltip>
    );

  const finish = (save: boolean) => {
    setEditing(false);
    if (save && text !== value) onSave(text);
    else setText(value);
  };

  if (editing) {
    return (
      <input
        ref={input}
        aria-label={label}
        value={text}
        placeholder={placeholder}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => finish(true)}
        onKeyDown={(event) => {
          if (event.key === "Enter") finish(true);
          if (event.key === "Escape") finish(false);
        }}
        className={cn("h-7 w-full rounded-md border border-input bg-background px-1.5 text-sm outline-none", tabular && "tabular-nums")}
      />
    );
  }
  return (
    <button
      type="button"
      aria-label={shown ? `${label}: ${shown}` : label}
      onClick={() => setEditing(true)}
      className={FIELD_TRIGGER_CLASS}
    >
      <span className={cn(FIELD_VALUE_CLASS, !shown && "text-muted-foreground/60", tabular && "tabular-nums")}>{shown || placeholder}</span>
    </button>
  );
}
