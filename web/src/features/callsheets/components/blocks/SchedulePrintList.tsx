// The printed running order: breaks as rounded bands, scenes as rows with their number, heading
// and shot count on the left, and pills, place, time range and duration in fixed lanes on the
// right so the times line up down the sheet.
import { resolveSceneNumber } from "@/features/schedule/model/sceneNumbers";
import { formatScheduleDuration } from "@/features/schedule/model/scheduleTiming";
import { useTimeFormat } from "@/lib/time/TimeFormatScope";

import { breakKindLabel } from "../../model/breakKinds";
import { printTimeRange } from "../../model/documentTime";
import type { CallsheetLiveData, CallsheetScene, ScheduleRow } from "../../model/liveData";
import { estimatedWrapText, rowDuration, sceneSplitNote, shotCountText } from "../../model/scheduleRows";
import { groupShotsByScene } from "../../model/scheduledShots";
import { isShotRow, rowHeading, sceneOfRow, scenePlace } from "./scheduleCells";

const TIME_OF_DAY_PILLS = new Set(["day", "morning", "afternoon", "dawn", "dusk", "evening", "night"]);

export function timeOfDayPill(timeOfDay: string): { text: string; className: string } {
  const trimmed = timeOfDay.trim();
  const lower = trimmed.toLowerCase();
  return {
    text: trimmed.charAt(0).toUpperCase() + trimmed.slice(1).toLowerCase(),
    className: `cs-pill-tod-${TIME_OF_DAY_PILLS.has(lower) ? lower : "neutral"}`,
  };
}

export function settingPill(setting: string | null | undefined): "INT" | "EXT" | null {
  const value = (setting ?? "").trim().toUpperCase();
  return value === "INT" || value === "EXT" ? value : null;
}

const printSceneNumber = (row: ScheduleRow, scene: CallsheetScene | undefined, scenes: readonly CallsheetScene[]) =>
  row.sceneNumberDisplay || (scene ? resolveSceneNumber(scene, String(scenes.indexOf(scene) + 1)) : "—");

export function SchedulePrintList({ rows, fromTimeline, data }: { rows: ScheduleRow[]; fromTimeline: boolean; data: CallsheetLiveData }) {
  const format = useTimeFormat();
  const groups = groupShotsByScene(data.shots, data.scenes);
  return (
    <div className={`cs-print-schedule cs-print-schedule-${format}`}>
      {rows.map((row) => {
        const label = breakKindLabel(row.type);
        const duration = formatScheduleDuration(rowDuration(row));
        if (label !== null) {
          return (
            <div key={row.id} className="cs-print-event">
              <span className="cs-print-event-time">{row._startTime}</span>
              <span className="cs-print-event-dot" />
              <span className="cs-print-event-label">{label}</span>
              {row.scheduleDescription ? <span className="cs-print-event-description">{row.scheduleDescription}</span> : null}
              <span className="cs-print-event-duration">{duration}</span>
            </div>
          );
        }
        const scene = sceneOfRow(row, data);
        const split = isShotRow(row) ? null : sceneSplitNote(row, data, fromTimeline);
        const shots = shotCountText(row.sceneId ? (groups.get(row.sceneId)?.length ?? 0) : 0);
        const setting = settingPill(scene?.setting);
        const timeOfDay = scene?.time_of_day?.trim() ? timeOfDayPill(scene.time_of_day) : null;
        return (
          <div key={row.id} className="cs-print-scene">
            <div className="cs-print-scene-left">
              <span className="cs-print-scene-number">SC {printSceneNumber(row, scene, data.scenes)}</span>
              <span className="cs-print-scene-name">{rowHeading(row, scene)}</span>
              {split ? (
                <span className="cs-print-scene-note">{split.text}</span>
              ) : shots ? (
                <span className="cs-print-scene-shots">{shots}</span>
              ) : null}
            </div>
            <div className="cs-print-scene-right">
              {setting ? (
                <span className={`cs-pill cs-pill-${setting.toLowerCase()}`}>
                  <span className="cs-pill-dot" />
                  {setting}
                </span>
              ) : null}
              {timeOfDay ? (
                <span className={`cs-pill ${timeOfDay.className}`}>
                  <span className="cs-pill-dot" />
                  {timeOfDay.text}
                </span>
              ) : null}
              <span className="cs-print-scene-location">{scenePlace(scene)}</span>
              <span className="cs-print-scene-range">{printTimeRange(row._startMinutes, rowDuration(row), format)}</span>
              <span className="cs-print-scene-duration">{duration}</span>
            </div>
          </div>
        );
      })}
      <div className="cs-print-wrap">
        <span className="cs-print-wrap-key">Est. wrap</span> <strong>{estimatedWrapText(rows, format)}</strong>
      </div>
    </div>
  );
}
