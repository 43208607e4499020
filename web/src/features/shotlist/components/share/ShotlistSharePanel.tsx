// The shot list's public links in the top bar's share panel: which scenes a new link shares, and
// the links themselves (list, create, copy, refresh, revoke).
import { useState } from "react";
import { toast } from "sonner";

import { ShareManagePanel, type ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";
import { getPublicAppOrigin } from "@/lib/host/host";
import type { Scene } from "../../data/shotlistRows";
import { useShotlistShares, type ShotlistShare } from "../../data/useShotlistShares";
import {
  describeShotlistShareScope,
  parseShotlistShareScope,
  serialiseShotlistShareScope,
  TIME_OF_DAY_OPTIONS,
  type ShotlistShareScope,
} from "../../model/shareScope";

type Mode = ShotlistShareScope["filterMode"];

const MODES: readonly { mode: Mode; label: string }[] = [
  { mode: "all", label: "All scenes" },
  { mode: "int", label: "Interior only (INT)" },
  { mode: "ext", label: "Exterior only (EXT)" },
  { mode: "time_of_day", label: "By time of day" },
  { mode: "custom", label: "Custom selection" },
];

export const shotlistShareUrl = (token: string) => `${getPublicAppOrigin()}/share/${token}`;

function toManageLink(share: ShotlistShare): ShareManageLink {
  return {
    id: share.id,
    token: share.token,
    title: share.label || "Untitled link",
    scopeSummary: describeShotlistShareScope(parseShotlistShareScope(share.filter_config)),
    isActive: share.is_active,
    sharedAt: share.shared_at,
    createdAt: share.created_at,
    expiresAt: share.expires_at,
  };
}

function scopeOf(mode: Mode, timeOfDay: string, selected: readonly string[]): ShotlistShareScope {
  if (mode === "time_of_day") return { filterMode: mode, timeOfDay };
  if (mode === "custom") return { filterMode: mode, selectedSceneIds: [...selected] };
  return { filterMode: mode };
}

export function ShotlistSharePanel({
  projectId,
  versionId,
  scenes,
}: {
  projectId: string;
  versionId: string | null;
  scenes: readonly Scene[];
}) {
  const { shares, createShare, toggleShare, refreshShare } = useShotlistShares(projectId, versionId);
  const [mode, setMode] = useState<Mode>("all");
  const [timeOfDay, setTimeOfDay] = useState<string>("Day");
  const [selected, setSelected] = useState<string[]>([]);

  const chooseMode = (next: Mode) => {
    setMode(next);
    if (next === "custom" && selected.length === 0) setSelected(scenes.map((scene) => scene.id));
  };
  const create = async (label: string) => {
    if (mode === "custom" && selected.length === 0) {
      toast.error("Select at least one scene to share");
      return null;
    }
    const row = await createShare.mutateAsync({
      label: label || null,
      filterConfig: serialiseShotlistShareScope(scopeOf(mode, timeOfDay, selected)),
    });
    setMode("all");
    setTimeOfDay("Day");
    setSelected([]);
    return row;
  };

  const scopeSlot = (
    <label className="flex flex-col gap-1 text-sm">
      Scenes to include
      <select
        value={mode}
        onChange={(event) => chooseMode(event.target.value as Mode)}
        className="h-8 rounded-md border border-input bg-background px-2"
      >
        {MODES.map((entry) => (
          <option key={entry.mode} value={entry.mode}>
            {entry.label}
          </option>
        ))}
      </select>
    </label>
  );
  const detailSlot =
    mode === "time_of_day" ? (
      <label className="flex flex-col gap-1 text-sm">
        Time of day
        <select
          value={timeOfDay}
          onChange={(event) => setTimeOfDay(event.target.value)}
          className="h-8 rounded-md border border-input bg-background px-2"
        >
          {TIME_OF_DAY_OPTIONS.map((option) => (
            <option key={option}>{option}</option>
          ))}
        </select>
      </label>
    ) : mode === "custom" ? (
      <div className="max-h-40 overflow-y-auto rounded-md border border-border p-2 text-sm">
        {scenes.length === 0 ? (
          <p className="text-muted-foreground">No scenes available</p>
        ) : (
          scenes.map((scene) => (
            <label key={scene.id} className="flex items-center gap-2 py-0.5">
              <input
                type="checkbox"
                checked={selected.includes(scene.id)}
                onChange={(event) => setSelected(event.target.checked ? [...selected, scene.id] : selected.filter((id) => id !== scene.id))}
              />
              {scene.name}
              {scene.setting ? ` (${scene.setting})` : ""}
            </label>
          ))
        )}
      </div>
    ) : null;

  return (
    <ShareManagePanel
      createLabel="Public shotlist link"
      emptyHint="Create a link to share this shot list"
      buildShareUrl={shotlistShareUrl}
      links={shares.map(toManageLink)}
      createPending={createShare.isPending}
      scopeSlot={scopeSlot}
      scopeDetailSlot={detailSlot}
      onCreate={create}
      onRevoke={(id) => toggleShare.mutate({ id, isActive: false })}
      onUpdate={async (id) => {
        const share = shares.find((candidate) => candidate.id === id);
        if (share) await refreshShare.mutateAsync(share.token);
      }}
    />
  );
}
