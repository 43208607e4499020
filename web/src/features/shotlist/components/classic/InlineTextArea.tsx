// The classic table's long-text cell: the value on one cut-off line; a click opens a three-line
// text area. Leaving saves a changed text, Escape puts the value back, Enter starts a new line.
import { useEffect, useRef, useState } from "react";

export function InlineTextArea({
  value,
  label,
  placeholder,
  onSave,
}: {
  value: string;
  label: string;
  placeholder: string;
  onSave: (text: string) => void;
}) {
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState(value);
  const area = useRef<HTMLTextAreaElement>(null);
  useEffect(() => {
    if (!editing) setText(value);
  }, [value, editing]);
  useEffect(() => {
    if (editing) area.current?.focus();
  }, [editing]);

  if (editing) {
    return (
      <textarea
        ref={area}
        aria-label={label}
        rows={3}
        value={text}
        onChange={(event) => setText(event.target.value)}
        onBlur={() => {
          setEditing(false);
          if (text !== value) onSave(text);
        }}
        onKeyDown={(event) => {
          if (event.key !== "Escape") return;
          setText(value);
          setEditing(false);
        }}
        className="w-full resize-none rounded-md border border-input bg-background px-1.5 py-1 text-sm outline-none"
      />
    );
  }
  return (
    <button
      type="button"
      aria-label={value ? `${label}: ${value}` : label}
      title={value || undefined}
      onClick={() => setEditing(true)}
      className="w-full truncate rounded px-1 py-0.5 text-left text-sm hover:bg-muted"
    >
      {value || <span className="text-muted-foreground/60">{placeholder}</span>}
    </button>
  );
}
