// Click-to-rename as the frame's titles share it: the field opens focused with its text selected;
// Enter commits by leaving the field; Escape puts the old text back and leaves without
// committing; leaving commits the trimmed text when it is not empty and differs from the title.
import { useEffect, useRef, useState, type ChangeEvent, type FocusEvent, type KeyboardEvent } from "react";

export interface TitleEditingOptions {
  /** Keep every key inside the field, Escape included, from the page and surrounding layers. */
  isolateKeys?: boolean;
}

export function useTitleEditing(
  title: string,
  onRename: ((title: string) => void) | undefined,
  { isolateKeys = false }: TitleEditingOptions = {},
) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(title);
  const input = useRef<HTMLInputElement | null>(null);
  const cancelled = useRef(false);

  const cancel = () => {
    cancelled.current = true;
    setDraft(title);
    input.current?.blur();
  };
  const cancelRef = useRef(cancel);
  cancelRef.current = cancel;

  useEffect(() => {
    if (!editing) return;
    input.current?.focus();
    input.current?.select();
    if (!isolateKeys) return;
    // Dialogs and drawers hear Escape on the document while it is still on its way down; a
    // listener on the window hears it first and keeps it for the field.
    const onEscape = (event: globalThis.KeyboardEvent) => {
      if (event.key !== "Escape" || event.target !== input.current) return;
      event.stopPropagation();
      event.preventDefault();
      cancelRef.current();
    };
    window.addEventListener("keydown", onEscape, { capture: true });
    return () => window.removeEventListener("keydown", onEscape, { capture: true });
  }, [editing, isolateKeys]);

  const start = () => {
    if (!onRename) return;
    cancelled.current = false;
    setDraft(title);
    setEditing(true);
  };

  const inputProps = {
    ref: input,
    value: draft,
    onChange: (event: ChangeEvent<HTMLInputElement>) => setDraft(event.target.value),
    onKeyDown: (event: KeyboardEvent<HTMLInputElement>) => {
      if (isolateKeys) event.stopPropagation();
      if (event.key === "Enter") {
        event.preventDefault();
        event.currentTarget.blur();
      } else if (event.key === "Escape") {
        event.preventDefault();
        cancel();
      }
    },
    onBlur: (event: FocusEvent<HTMLInputElement>) => {
      setEditing(false);
      if (cancelled.current) return;
      const next = event.currentTarget.value.trim();
      if (next !== "" && next !== title) onRename?.(next);
    },
  };

  return { editing, draft, start, inputProps };
}
