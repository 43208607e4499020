// The Stash tab: snippets kept beside the script, newest first, with the form that adds one.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { useScriptStash } from "../data/useScriptStash";
import { StashItemRow } from "./StashItemRow";

export interface StashTabProps {
  scriptId: string;
  canEdit: boolean;
  onInsertText: (text: string) => void;
}

export function StashTab({ scriptId, canEdit, onInsertText }: StashTabProps) {
  const stash = useScriptStash(scriptId);
  const [form, setForm] = useState<{ title: string; content: string } | null>(null);
  const now = new Date();

  const submit = async () => {
    if (!form || !form.content.trim()) return;
    if (await stash.addItem(form)) setForm(null);
  };

  return (
    <div className="flex h-full min-h-0 flex-col gap-2 p-2">
      <div className="flex items-center">
        <h3 className="text-sm font-medium">Stash</h3>
        {canEdit ? (
          <button
            type="button"
            title="Add to stash"
            aria-label="Add to stash"
            onClick={() => setForm((open) => open ?? { title: "", content: "" })}
            className="ml-auto rounded p-1 text-[var(--text-muted)] hover:bg-[var(--surface-hover)]"
          >
            <Icon name="plus" size="sm" />
          </button>
        ) : null}
      </div>
      {form ? (
        <div className="flex flex-col gap-1">
          <input
            value={form.title}
            placeholder="Title (optional)"
            aria-label="Title (optional)"
            onChange={(event) => setForm({ ...form, title: event.target.value })}
            className="rounded-md border border-[var(--border-subtle)] bg-transparent px-2 py-1 text-sm"
          />
          <textarea
            rows={3}
            value={form.content}
            placeholder="Paste or type text to stash..."
            aria-label="Paste or type text to stash..."
            onChange={(event) => setForm({ ...form, content: event.target.value })}
            className="resize-none rounded-md border border-[var(--border-subtle)] bg-transparent p-2 text-sm"
          />
          <div className="flex justify-end gap-1">
            <Button variant="ghost" size="sm" onClick={() => setForm(null)}>
              Cancel
            </Button>
            <Button size="sm" disabled={!form.content.trim() || stash.isAdding} onClick={() => void submit()}>
              Stash
            </Button>
          </div>
        </div>
      ) : null}
      {!stash.items.length && !form ? (
        <div className="p-4 text-center text-sm text-[var(--text-muted)]">
          <p>Your stash items</p>
          {!canEdit ? <p>No stashed snippets yet.</p> : null}
        </div>
      ) : (
        <ul className="flex min-h-0 flex-col gap-2 overflow-y-auto">
          {stash.items.map((item) => (
            <StashItemRow
              key={item.id}
              item={item}
              canEdit={canEdit}
              now={now}
              onInsert={onInsertText}
              onRename={(title) => stash.renameItem(item.id, title)}
              onDelete={() => stash.deleteItem(item.id)}
            />
          ))}
        </ul>
      )}
    </div>
  );
}
