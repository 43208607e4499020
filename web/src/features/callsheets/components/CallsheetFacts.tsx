// The small facts every view of the list shows of a call sheet: its status tone, its call and
// place lines, and the linked day's counts.
import { Icon } from "@/components/icons/Icon";
import { formatMinutes } from "@/features/schedule/model/scheduleColors";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";
import type { DayStats } from "../data/useCallsheetDayStats";
import { countText, type CallsheetListRow } from "../model/callsheetList";

export const statusTone = (status: string) => (status === "published" ? "accent" : status === "completed" ? "success" : "neutral");

export function CallsheetCallAndPlace({ row }: { row: CallsheetListRow }) {
  const formatTime = useTimeFormatter();
  const place = row.callsheet.location_name;
  if (!row.crewCall && !place) return null;
  return (
    <div className="flex flex-col gap-1 text-sm text-muted-foreground">
      {row.crewCall && (
        <span className="flex items-center gap-1">
          <Icon name="clock" size="sm" /> {`Call: ${formatTime(row.crewCall)}`}
        </span>
      )}
      {place && (
        <span className="flex min-w-0 items-center gap-1">
          <Icon name="map-pin" size="sm" /> <span className="truncate">{place}</span>
        </span>
      )}
    </div>
  );
}

export function CallsheetCounts({ stats }: { stats: DayStats | undefined }) {
  const scenes = stats?.sceneCount ?? 0;
  const minutes = stats?.minutes ?? 0;
  return (
    <div className="flex gap-3 text-xs text-muted-foreground">
      {scenes > 0 && <span>{countText(scenes, "scene")}</span>}
      <span>{countText(stats?.shotCount ?? 0, "shot")}</span>
      {minutes > 0 && <span>{formatMinutes(minutes)}</span>}
    </div>
  );
}
