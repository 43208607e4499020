// A text that editors click to change in place; a blank value shows a muted dash.
import { useState } from "react";

import { InlineEditor } from "@/components/table/data/InlineEditor";

export function EditableText({
  value,
  label,
  onSave,
}: {
  value: string;
  label: string;
  /** Absent for people who may not edit: the text is shown only. */
  onSave?: (text: string) => void;
}) {
  const [editing, setEditing] = useState(false);
  const shown = value === "" ? <span className="text-[var(--text-ter)]">-</span> : <span className="truncate">{value}</span>;
  if (!onSave) return <span className="block min-w-0 truncate">{shown}</span>;
  if (editing) {
    return (
      <span className="block h-7" onClick={(event) => event.stopPropagation()} onContextMenu={(event) => event.stopPropagation()}>
        <InlineEditor
          initial={value}
          label={label}
          onCancel={() => setEditing(false)}
          onCommit={(text) => {
            setEditing(false);
            if (text.trim() !== value.trim()) onSave(text);
          }}
        />
      </span>
    );
  }
  return (
    <button
      type="button"
      aria-label={label}
      className="block w-full min-w-0 truncate rounded px-1 text-left hover:bg-[var(--bg-hover)]"
      onClick={(event) => {
        event.stopPropagation();
        setEditing(true);
      }}
    >
      {shown}
    </button>
  );
}
