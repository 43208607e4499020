// The rows the schedule's PDF prints, read straight from the backend for an export made away from
// the schedule's page (the project's combined PDF, the share dashboard): the days by date with
// their shots, and each day's strips and events.
import { readScenes, readShots } from "@/features/shotlist/data/shotlistReads";
import { readActiveVersion } from "@/features/shotlist/data/shotlistVersionRows";
import { supabase } from "@/lib/backend/supabase";

import {
  DAY_SHOT_COLUMNS,
  EVENT_COLUMNS,
  groupStripsByDay,
  STRIP_COLUMNS,
  type DayShotRow,
  type EventRow,
  type StripRow,
} from "../model/dayAssignments";
import { daysWithShots, stripsByDayOf } from "../model/dayContents";
import type { ExportDayInput, ScheduleExportInputs } from "../model/scheduleExport";
import { numberShootDays } from "../model/shootDays";
import { throwOn } from "./dayWrites";

export interface ScheduleExportRows {
  days: ExportDayInput[];
  inputs: ScheduleExportInputs;
}

interface DayRow {
  id: string;
  date: string;
  label: string | null;
  general_call_time: string | null;
}

function rowsOf<T>(result: { data: unknown; error: { message: string; code?: string } | null }): T[] {
  throwOn(result.error);
  return (result.data as T[] | null) ?? [];
}

/** The project's schedule as its PDF reads it; null when the project has no shoot day. */
export async function readScheduleExportRows(projectId: string): Promise<ScheduleExportRows | null> {
  const dayRows = rowsOf<DayRow>(
    await supabase.from("shoot_days").select("id, date, label, general_call_time").eq("project_id", projectId).order("date"),
  );
  if (dayRows.length === 0) return null;
  const version = await readActiveVersion(projectId);
  const [shots, scenes, assignments, strips, events] = await Promise.all([
    version ? readShots(projectId, version.id) : Promise.resolve([]),
    readScenes(projectId),
    supabase.from("shoot_day_shots").select(DAY_SHOT_COLUMNS).eq("project_id", projectId).order("position"),
    supabase.from("shoot_day_scenes").select(STRIP_COLUMNS).eq("project_id", projectId).order("order_index"),
    supabase.from("shoot_day_events").select(EVENT_COLUMNS).eq("project_id", projectId).order("order_index"),
  ]);
  const dayShots = rowsOf<DayShotRow>(assignments);
  const days = daysWithShots(numberShootDays(dayRows), dayShots, shots).map((day) => ({
    id: day.id,
    date: day.date,
    label: day.label,
    dayNumber: day.dayNumber,
    general_call_time: day.general_call_time,
    shots: day.shots,
  }));
  return {
    days,
    inputs: {
      stripsByDay: stripsByDayOf(scenes, rowsOf<StripRow>(strips)),
      eventsByDay: groupStripsByDay(rowsOf<EventRow>(events)),
      assignments: dayShots,
      scenes,
    },
  };
}
