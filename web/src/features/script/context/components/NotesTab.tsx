// Production notes: the loaded text is taken once per script, so a refetch never replaces what is
// being typed; each change is saved 800 ms after the last keystroke.
import { useEffect, useRef, useState } from "react";

import { useScriptNotes } from "../data/useScriptNotes";

export const NOTES_SAVE_DELAY_MS = 800;

export function NotesTab({ scriptId, canEdit }: { scriptId: string; canEdit: boolean }) {
  const notes = useScriptNotes(scriptId);
  const [text, setText] = useState("");
  const loadedFor = useRef<string | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const { save } = notes;

  useEffect(() => {
    if (notes.isLoaded && loadedFor.current !== scriptId) {
      loadedFor.current = scriptId;
      setText(notes.content ?? "");
    }
  }, [notes.isLoaded, notes.content, scriptId]);

  useEffect(() => () => clearTimeout(timer.current), []);

  const change = (value: string) => {
    setText(value);
    clearTimeout(timer.current);
    timer.current = setTimeout(() => save(value), NOTES_SAVE_DELAY_MS);
  };

  return (
    <div className="flex h-full flex-col gap-2 p-2">
      <h3 className="text-sm font-medium">Production Notes</h3>
      {canEdit ? (
        <textarea
          value={text}
          onChange={(event) => change(event.target.value)}
          placeholder="Notes about this screenplay…"
          aria-label="Production Notes"
          className="min-h-0 flex-1 resize-none rounded-md border border-[var(--border-subtle)] bg-transparent p-2 text-sm"
        />
      ) : (
        <p className="whitespace-pre-wrap text-sm">{text || <span className="text-[var(--text-muted)]">No production notes yet.</span>}</p>
      )}
    </div>
  );
}
