// The schedule's public links in the top bar's share panel: which days and how much detail a new
// link freezes, and the links themselves (list, create, copy, refresh, revoke).
import { useState } from "react";
import { toast } from "sonner";

import { ShareManagePanel, type ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";
import { getPublicAppOrigin } from "@/lib/host/host";

import { useScheduleShares, type ScheduleShare } from "../data/useScheduleShares";
import { selectScheduleDays, type DetailLevel } from "../model/scheduleExport";
import type { ShootDay } from "../model/shootDays";
import { formatDayDate } from "../model/stripboardDays";

const SELECT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

export const scheduleShareUrl = (token: string) => `${getPublicAppOrigin()}/share/schedule/${token}`;

export function shareScopeSummary(share: Pick<ScheduleShare, "day_scope" | "selected_day_ids" | "detail_level">): string {
  const count = share.selected_day_ids.length;
  const days = share.day_scope === "custom" ? `${count} ${count === 1 ? "day" : "days"}` : "All days";
  return `${days} · ${share.detail_level === "detailed" ? "Detailed" : "Compact"}`;
}

function toManageLink(share: ScheduleShare): ShareManageLink {
  return {
    id: share.id,
    token: share.token,
    title: share.label || "Untitled link",
    scopeSummary: shareScopeSummary(share),
    isActive: share.is_active,
    sharedAt: share.shared_at,
    createdAt: share.created_at,
    expiresAt: share.expires_at,
  };
}

export type SnapshotBuilder = (days: readonly ShootDay[], detailLevel: DetailLevel) => { days: readonly unknown[] };

export function ScheduleSharePanel({
  projectId,
  days,
  buildSnapshot,
}: {
  projectId: string;
  days: readonly ShootDay[];
  buildSnapshot: SnapshotBuilder;
}) {
  const { shares, createShare, updateShare, revokeShare } = useScheduleShares(projectId);
  const [scope, setScope] = useState<"all" | "custom">("all");
  const [detail, setDetail] = useState<DetailLevel>("compact");
  const [selected, setSelected] = useState<string[]>([]);

  const create = async (label: string) => {
    if (scope === "custom" && selected.length === 0) {
      toast.error("Select at least one day to share");
      return null;
    }
    const snapshot = buildSnapshot(selectScheduleDays(days, scope, selected), detail);
    if (snapshot.days.length === 0) {
      toast.error("There is nothing to share for the chosen days");
      return null;
    }
    return createShare.mutateAsync({
      snapshot,
      detailLevel: detail,
      dayScope: scope,
      selectedDayIds: scope === "custom" ? selected : [],
      label: label || null,
    });
  };
  const refresh = async (id: string) => {
    const share = shares.find((entry) => entry.id === id);
    if (!share) return;
    const snapshot = buildSnapshot(selectScheduleDays(days, share.day_scope, share.selected_day_ids), share.detail_level);
    if (snapshot.days.length === 0) {
      toast.error("There is nothing to share for this link's days");
      return;
    }
    await updateShare.mutateAsync({ id, snapshot });
  };

  return (
    <ShareManagePanel
      createLabel="Public schedule link"
      buildShareUrl={scheduleShareUrl}
      links={shares.map(toManageLink)}
      onCreate={create}
      onUpdate={refresh}
      onRevoke={(id) => revokeShare.mutate(id)}
      emptyHint="Create a link to share this schedule"
      createPending={createShare.isPending}
      scopeSlot={
        <label className="flex flex-col gap-1 text-sm">
          Days to include
          <select
            className={SELECT_CLASS}
            value={scope}
            onChange={(event) => {
              const next = event.target.value === "custom" ? "custom" : "all";
              setScope(next);
              if (next === "custom" && selected.length === 0) setSelected(days.map((day) => day.id));
            }}
          >
            <option value="all">All days</option>
            <option value="custom">Custom selection</option>
          </select>
        </label>
      }
      scopeDetailSlot={
        <div className="flex flex-col gap-2 text-sm">
          {scope === "custom" ? (
            <div className="max-h-[160px] overflow-y-auto rounded-md border border-border p-2">
              {days.length === 0 ? <p className="text-muted-foreground">No shoot days yet</p> : null}
              {days.map((day) => (
                <label key={day.id} htmlFor={`share-day-${day.id}`} className="flex items-center gap-2">
                  <input
                    id={`share-day-${day.id}`}
                    type="checkbox"
                    checked={selected.includes(day.id)}
                    onChange={(event) => setSelected(event.target.checked ? [...selected, day.id] : selected.filter((id) => id !== day.id))}
                  />
                  {`Day ${day.dayNumber} ${formatDayDate(day.date)}${day.label ? ` · ${day.label}` : ""}`}
                </label>
              ))}
            </div>
          ) : null}
          <label className="flex flex-col gap-1">
            Detail level
            <select
              className={SELECT_CLASS}
              value={detail}
              onChange={(event) => setDetail(event.target.value === "detailed" ? "detailed" : "compact")}
            >
              <option value="compact">Compact</option>
              <option value="detailed">Detailed</option>
            </select>
          </label>
        </div>
      }
    />
  );
}
