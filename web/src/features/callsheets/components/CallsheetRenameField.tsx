// A call sheet's title edited in place: Enter or leaving saves a non-blank title, Escape
// closes without saving; a blank title keeps the field open.
import { useState } from "react";

import { cn } from "@/lib/util/cn";

export function CallsheetRenameField(props: { title: string; className?: string; onSave(title: string): void; onClose(): void }) {
  const [text, setText] = useState(props.title);
  const save = () => {
    const title = text.trim();
    if (!title) return;
    if (title !== props.title) props.onSave(title);
    props.onClose();
  };
  return (
    <input
      autoFocus
      aria-label="Callsheet title"
      aria-invalid={text.trim() === "" || undefined}
      className={cn("w-full rounded border border-border bg-background px-2 py-1 text-sm", props.className)}
      value={text}
      onClick={(event) => event.stopPropagation()}
      onChange={(event) => setText(event.target.value)}
      onBlur={save}
      onKeyDown={(event) => {
        // Keys typed here are the field's, not the card's around it.
        event.stopPropagation();
        if (event.key === "Enter") save();
        if (event.key === "Escape") props.onClose();
      }}
    />
  );
}
