// A title the user may type over in customise mode. Committing nothing, or the default text,
// clears the custom title so the default shows again; Escape keeps what was there.
import { useState } from "react";

export interface InlineTitleProps {
  value: string | null | undefined;
  defaultValue: string;
  isEditMode: boolean;
  onChange?: (value: string | undefined) => void;
  className?: string;
}

/** What committing a typed title sends: undefined clears the custom title. */
export function committedTitle(typed: string, defaultValue: string): string | undefined {
  const text = typed.trim();
  return text === "" || text === defaultValue ? undefined : text;
}

export function InlineTitle({ value, defaultValue, isEditMode, onChange, className }: InlineTitleProps) {
  const shown = value || defaultValue;
  const [draft, setDraft] = useState<string | null>(null);
  if (draft === null || !isEditMode || !onChange) {
    return (
      <span
        className={className}
        onClick={isEditMode && onChange ? () => setDraft(shown) : undefined}
        style={isEditMode && onChange ? { cursor: "text" } : undefined}
      >
        {shown}
      </span>
    );
  }
  const commit = () => {
    setDraft(null);
    onChange(committedTitle(draft, defaultValue));
  };
  return (
    <input
      autoFocus
      aria-label="Title"
      value={draft}
      onFocus={(event) => event.currentTarget.select()}
      onChange={(event) => setDraft(event.target.value)}
      onBlur={commit}
      onKeyDown={(event) => {
        if (event.key === "Enter") commit();
        else if (event.key === "Escape") setDraft(null);
      }}
      className={`${className ?? ""} w-full bg-transparent outline-none`}
    />
  );
}
