// The text field a cell turns into while it is edited: Enter or leaving the field keeps the text,
// Tab keeps it and moves on, Escape throws it away.
import { useEffect, useRef, useState, type KeyboardEvent } from "react";

export type EditEnd = "enter" | "tab" | "shift-tab" | "blur";

export interface InlineEditorProps {
  initial: string;
  /** Start with the caret after the text (typing over a cell) rather than all text selected. */
  caretAtEnd?: boolean;
  label: string;
  onCommit: (text: string, end: EditEnd) => void;
  onCancel: () => void;
}

export function InlineEditor({ initial, caretAtEnd = false, label, onCommit, onCancel }: InlineEditorProps) {
  const [text, setText] = useState(initial);
  const inputRef = useRef<HTMLInputElement>(null);
  // Enter, Tab and Escape end the edit before the field loses focus; its blur must not end it again.
  const ended = useRef(false);

  useEffect(() => {
    const input = inputRef.current;
    if (!input) return;
    input.focus();
    if (caretAtEnd) input.setSelectionRange(input.value.length, input.value.length);
    else input.select();
  }, [caretAtEnd]);

  const finish = (end: EditEnd) => {
    if (ended.current) return;
    ended.current = true;
    onCommit(text, end);
  };

  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    event.stopPropagation();
    if (event.key === "Enter") {
      event.preventDefault();
      finish("enter");
    } else if (event.key === "Tab") {
      event.preventDefault();
      finish(event.shiftKey ? "shift-tab" : "tab");
    } else if (event.key === "Escape") {
      event.preventDefault();
      ended.current = true;
      onCancel();
    }
  };

  return (
    <input
      ref={inputRef}
      aria-label={label}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onKeyDown={onKeyDown}
      onBlur={() => finish("blur")}
      className="text-label h-full w-full min-w-0 rounded-[var(--radius-sm)] border border-[var(--accent)] bg-[var(--bg-surface)] px-2 text-[var(--text-pri)] outline-none"
    />
  );
}
