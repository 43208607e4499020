// The Drafts tab: the current draft at a glance, the kept versions with preview and restore,
// and the versions the panel keeps by itself when the text jumps in length.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";

import { Button } from "@/components/primitives/Button/Button";
import { Input } from "@/components/primitives/Input/Input";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";
import { formatTimeOfDay } from "@/lib/time/timeFormat";
import { autoVersionDue } from "../model/autoVersion";
import { countWords, type ScriptSnapshot } from "../model/scriptSnapshot";
import { versionDateLabel } from "../model/versionDates";
import { useScriptSnapshots } from "./useScriptSnapshots";
import { VersionPreviewDialog } from "./VersionPreviewDialog";
import { VersionRow } from "./VersionRow";

export interface ScriptVersionsPanelProps {
  scriptId: string | null;
  scriptTitle: string | null;
  lastSaved: string | null;
  scriptText: string;
  /** Editors only: takes the restored text into the editor and the page. */
  onRestoreSnapshot?: (text: string) => void;
  /** Writes the editor's pending text before a version is kept or restored. */
  onFlushEditor?: () => Promise<unknown> | void;
  canEdit?: boolean;
  locked?: boolean;
}

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function ScriptVersionsPanel({
  scriptId,
  scriptTitle,
  lastSaved,
  scriptText,
  onRestoreSnapshot,
  onFlushEditor,
  canEdit = true,
  locked = false,
}: ScriptVersionsPanelProps) {
  const format = useTimeFormat();
  const { snapshots, takeSnapshot, rename, remove, restore } = useScriptSnapshots(scriptId);
  const [naming, setNaming] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);
  const [preview, setPreview] = useState<ScriptSnapshot | null>(null);
  const [restoring, setRestoring] = useState(false);
  const dateOf = (snapshot: ScriptSnapshot) => versionDateLabel(snapshot.created_at, format);

  // A jump in length (a paste, a cut) keeps a version of its own; steady typing never does.
  const seen = useRef<string | null>(null);
  const autoSnapshot = useRef(takeSnapshot);
  autoSnapshot.current = takeSnapshot;
  useEffect(() => {
    const previous = seen.current;
    seen.current = scriptText;
    if (!canEdit || !scriptId || !autoVersionDue(previous, scriptText)) return;
    autoSnapshot.current(`Auto ${formatTimeOfDay(new Date(), format)}`, "auto").catch(() => undefined);
  }, [scriptText, canEdit, scriptId, format]);

  const save = async () => {
    if (!scriptId) {
      toast.error("No script to snapshot yet");
      return;
    }
    setSaving(true);
    try {
      await onFlushEditor?.();
      await takeSnapshot(naming?.trim() || `Version ${snapshots.length + 1}`, "manual");
      setNaming(null);
      toast.success("Version saved");
    } catch (error) {
      toast.error(messageOf(error, "Could not save version"));
    } finally {
      setSaving(false);
    }
  };

  const restoreShown = async () => {
    if (!preview) return;
    setRestoring(true);
    try {
      await onFlushEditor?.();
      const text = await restore(preview.id);
      onRestoreSnapshot?.(text);
      setPreview(null);
      toast.success("Version restored");
    } catch (error) {
      toast.error(messageOf(error, "Could not restore version"));
    } finally {
      setRestoring(false);
    }
  };

  return (
    <div className="flex flex-col gap-4 p-3" data-testid="script-versions-panel">
      <section className="flex flex-col gap-1">
        <h3 className="m-0 text-xs font-semibold uppercase tracking-wider text-[var(--text-ter)]">Current Draft</h3>
        <span className="text-sm font-medium">{scriptTitle || "Untitled Script"}</span>
        <span className="text-xs text-[var(--text-sec)]">{lastSaved ? formatTimeOfDay(lastSaved, format) : "Not saved yet"}</span>
        <span className="text-xs text-[var(--text-sec)]">{`${countWords(scriptText)} words`}</span>
      </section>
      <section className="flex flex-col gap-2">
        <div className="flex items-center justify-between">
          <h3 className="m-0 text-xs font-semibold uppercase tracking-wider text-[var(--text-ter)]">Versions</h3>
          {canEdit ? (
            <Button
              size="sm"
              variant="secondary"
              disabled={!scriptId || scriptText.trim() === "" || naming !== null}
              onClick={() => setNaming("")}
            >
              Save version
            </Button>
          ) : null}
        </div>
        {naming !== null ? (
          <div className="flex items-center gap-1">
            <Input
              autoFocus
              placeholder="Name this version"
              aria-label="Version name"
              value={naming}
              onChange={(event) => setNaming(event.target.value)}
              onKeyDown={(event) => {
                if (event.key === "Enter" && !saving) void save();
                if (event.key === "Escape") setNaming(null);
              }}
            />
            <Button size="sm" aria-label="Confirm save version" loading={saving} disabled={saving} onClick={() => void save()}>
              Save
            </Button>
            <Button size="sm" variant="ghost" aria-label="Cancel save version" onClick={() => setNaming(null)}>
              Cancel
            </Button>
          </div>
        ) : null}
        {snapshots.length === 0 ? (
          <p className="m-0 text-xs text-[var(--text-sec)]">
            {canEdit
              ? "Save versions of your screenplay to preserve key drafts. You can roll back to any of them."
              : "No versions saved yet."}
          </p>
        ) : (
          <ul className="m-0 flex list-none flex-col gap-0.5 p-0">
            {snapshots.map((snapshot) => (
              <VersionRow
                key={snapshot.id}
                snapshot={snapshot}
                dateLabel={dateOf(snapshot)}
                canEdit={canEdit}
                onPreview={() => setPreview(snapshot)}
                onRename={(name) => void rename(snapshot.id, name).catch(() => undefined)}
                onDelete={() => void remove(snapshot.id).catch(() => undefined)}
              />
            ))}
          </ul>
        )}
      </section>
      <VersionPreviewDialog
        snapshot={preview}
        dateLabel={preview ? dateOf(preview) : ""}
        canRestore={canEdit && Boolean(onRestoreSnapshot)}
        locked={locked}
        restoring={restoring}
        onRestore={() => void restoreShown()}
        onClose={() => setPreview(null)}
      />
    </div>
  );
}
