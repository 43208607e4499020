// A text cell edited in place: a click turns it into a field; Enter or leaving the field hands
// the text on, Escape drops the change.
import { useState, type KeyboardEvent } from "react";

export interface InlineTextCellProps {
  value: string | null;
  /** The accessible name of the cell's button and field ("Edit name of Jane Doe"). */
  label: string;
  type?: "text" | "email" | "tel";
  placeholder?: string;
  onSave: (text: string) => void;
}

export function InlineTextCell({ value, label, type = "text", placeholder = "—", onSave }: InlineTextCellProps) {
  const [draft, setDraft] = useState<string | null>(null);

  if (draft === null) {
    return (
      <button
        type="button"
        aria-label={label}
        className="block w-full min-w-0 truncate rounded px-1 text-left hover:bg-[var(--bg-hover)]"
        onClick={() => setDraft(value ?? "")}
      >
        {value ? value : <span className="text-[var(--text-ter)]">{placeholder}</span>}
      </button>
    );
  }
  const finish = () => {
    const text = draft;
    setDraft(null);
    onSave(text);
  };
  const keyed = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === "Enter") finish();
    if (event.key === "Escape") setDraft(null);
  };
  return (
    <input
      autoFocus
      onFocus={(event) => event.currentTarget.select()}
      aria-label={label}
      type={type}
      value={draft}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={finish}
      onKeyDown={keyed}
      className="w-full min-w-0 rounded border border-[var(--border)] bg-transparent px-1 text-[var(--text-pri)] outline-none"
    />
  );
}
