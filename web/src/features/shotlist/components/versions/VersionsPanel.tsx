// The versions panel: save the current shot list as a version, list saved versions newest first,
// preview one and restore its shots.
import { format } from "date-fns";
import { Icon } from "@/components/icons/Icon";
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import { cn } from "@/lib/util/cn";
import type { ShotlistVersion } from "../../data/shotlistRows";
import { useShotlistVersion } from "../../data/useShotlistVersion";
import { TABLE_ICON_BUTTON_CLASS } from "../table/TableGrid";
import { SnapshotPreview } from "./SnapshotPreview";

export function VersionsPanel({ projectId, versionId, onClose }: { projectId: string; versionId: string | null; onClose: () => void }) {
  const { allVersions, isLoadingAll, saveSnapshot, restoreVersion } = useShotlistVersion(projectId);
  const [label, setLabel] = useState("");
  const [previewing, setPreviewing] = useState<ShotlistVersion | null>(null);
  const formatTime = useTimeFormatter();
  const count = allVersions.length;

  return (
    <aside aria-label="Versions" className="fixed bottom-0 right-0 top-0 z-40 flex w-80 flex-col border-l border-border bg-card shadow-xl">
      <div className="flex items-center justify-between border-b border-border px-4 py-3">
        <h2 className="text-sm font-semibold">Versions</h2>
        <button type="button" aria-label="Close versions" onClick={onClose} className={TABLE_ICON_BUTTON_CLASS}>
          <Icon name="x" size="md" />
        </button>
      </div>
      <div className="flex flex-col gap-2 border-b border-border p-4">
        <input
          value={label}
          aria-label="Version label (optional)"
          placeholder="Version label (optional)"
          onChange={(event) => setLabel(event.target.value)}
          className="h-8 rounded-md border border-input bg-background px-2 text-sm"
        />
        <Button
          size="sm"
          disabled={saveSnapshot.isPending}
          onClick={() => saveSnapshot.mutate({ label: label.trim() }, { onSuccess: () => setLabel("") })}
        >
          Save current version
        </Button>
      </div>
      <div className="flex-1 overflow-y-auto p-4">
        {isLoadingAll ? (
          <p className="text-sm text-muted-foreground">Loading...</p>
        ) : count === 0 ? (
          <p className="text-sm text-muted-foreground">No versions saved yet.</p>
        ) : (
          <ul className="flex flex-col gap-2">
            {allVersions.map((version, index) => {
              const active = version.id === versionId || version.is_active;
              const created = new Date(version.created_at);
              return (
                <li
                  key={version.id}
                  data-shotlist_version-id={version.id}
                  className={cn("rounded-lg border border-border p-3 text-sm", active && "border-primary/40 bg-primary/5")}
                >
                  <div className="flex items-center justify-between gap-2">
                    <span className="truncate font-medium">{version.label || `Version ${count - index}`}</span>
                    {active ? (
                      <span className="flex items-center gap-1 text-xs text-primary">
                        <Icon name="check" size="xs" />
                        Active
                      </span>
                    ) : null}
                  </div>
                  <p className="text-xs text-muted-foreground">
                    {format(created, "MMM d, yyyy")} · {formatTime(created)}
                  </p>
                  <div className="mt-2 flex gap-2">
                    <Button size="sm" variant="secondary" onClick={() => setPreviewing(version)}>
                      View
                    </Button>
                    {!active ? (
                      <Button
                        size="sm"
                        variant="secondary"
                        disabled={restoreVersion.isPending}
                        onClick={() => restoreVersion.mutate(version.id)}
                      >
                        Restore
                      </Button>
                    ) : null}
                  </div>
                </li>
              );
            })}
          </ul>
        )}
      </div>
      {previewing ? <SnapshotPreview version={previewing} onClose={() => setPreviewing(null)} /> : null}
    </aside>
  );
}
