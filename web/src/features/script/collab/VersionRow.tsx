// One kept version in the Drafts tab: its name, why it was kept, when, its length, and on hover
// the preview and, for editors, rename and delete.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Input } from "@/components/primitives/Input/Input";
import { snapshotOriginLabel, type ScriptSnapshot } from "../model/scriptSnapshot";

const ICON_BUTTON = "inline-flex size-6 items-center justify-center rounded text-[var(--text-sec)] hover:bg-[var(--bg-hover)]";

export interface VersionRowProps {
  snapshot: ScriptSnapshot;
  dateLabel: string;
  canEdit: boolean;
  onPreview: () => void;
  onRename: (name: string) => void;
  onDelete: () => void;
}

export function VersionRow({ snapshot, dateLabel, canEdit, onPreview, onRename, onDelete }: VersionRowProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const save = () => {
    const name = draft?.trim() ?? "";
    setDraft(null);
    if (name !== "" && name !== snapshot.name) onRename(name);
  };

  return (
    <li
      data-script_snapshot-id={snapshot.id}
      data-origin={snapshot.origin}
      className="group flex items-start gap-2 rounded px-2 py-1.5 hover:bg-[var(--bg-hover)]"
    >
      <div className="min-w-0 flex-1">
        {draft === null ? (
          <div className="flex items-center gap-2">
            <span className="truncate text-sm font-medium">{snapshot.name}</span>
            <Badge size="sm">{snapshotOriginLabel(snapshot.origin)}</Badge>
          </div>
        ) : (
          <div className="flex items-center gap-1">
            <Input
              autoFocus
              aria-label="Rename version"
              value={draft}
              onChange={(event) => setDraft(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter") save();
                if (event.key === "Escape") setDraft(null);
              }}
            />
            <button type="button" className={ICON_BUTTON} title="Save name" aria-label="Save name" onClick={save}>
              <Icon name="check" size="sm" />
            </button>
            <button type="button" className={ICON_BUTTON} title="Cancel rename" aria-label="Cancel rename" onClick={() => setDraft(null)}>
              <Icon name="x" size="sm" />
            </button>
          </div>
        )}
        <div className="text-xs text-[var(--text-ter)]">
          {dateLabel} · {snapshot.word_count}w
        </div>
      </div>
      {draft === null ? (
        <div className="flex items-center gap-0.5 opacity-0 group-focus-within:opacity-100 group-hover:opacity-100">
          <button type="button" className={ICON_BUTTON} title="Preview" aria-label={`Preview ${snapshot.name}`} onClick={onPreview}>
            <Icon name="eye" size="sm" />
          </button>
          {canEdit ? (
            <>
              <button
                type="button"
                className={ICON_BUTTON}
                title="Rename"
                aria-label={`Rename ${snapshot.name}`}
                onClick={() => setDraft(snapshot.name)}
              >
                <Icon name="pencil" size="sm" />
              </button>
              <button type="button" className={ICON_BUTTON} title="Delete" aria-label={`Delete ${snapshot.name}`} onClick={onDelete}>
                <Icon name="trash-2" size="sm" />
              </button>
            </>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}
