// Reads of the schedule widgets: the shoot days with their scheduled shots, and the shooting order
// built from the same rows with each shot's scenes.
import { supabase } from "@/lib/backend/supabase";
import { shootingOrderDays, widgetSchedule, type ScheduledShotRow, type WidgetScheduleEntry } from "../model/schedule";
import { rowsOrThrow } from "./readRows";
import { useWidgetQuery } from "./widgetQuery";

export interface WidgetShootDay {
  id: string;
  date: string;
  label: string | null;
  notes: string | null;
  shoot_day_shots: ScheduledShotRow[];
  widget_schedule: WidgetScheduleEntry[];
}

const SHOT_WITH_SCENES =
  "position, shot:shots(id, shot_number, description, status, scene:scenes!shots_shotlist_scene_id_fkey(id, name, script_scene:script_scenes(id, scene_number, heading)))";

export async function fetchWidgetShootDays(projectId: string): Promise<WidgetShootDay[]> {
  const days = await rowsOrThrow<Omit<WidgetShootDay, "widget_schedule">>(
    supabase.from("shoot_days").select(`*, shoot_day_shots(${SHOT_WITH_SCENES})`).eq("project_id", projectId).order("date"),
  );
  return days.map((day) => ({ ...day, widget_schedule: widgetSchedule(day.shoot_day_shots ?? []) }));
}

export const useWidgetShootDays = (projectId: string | undefined) => useWidgetQuery("shoot-days", projectId, fetchWidgetShootDays);

export const useShootingOrder = (projectId: string | undefined) =>
  useWidgetQuery("shooting-order", projectId, async (id) =>
    shootingOrderDays(
      await rowsOrThrow<{ id: string; date: string; shoot_day_shots: ScheduledShotRow[] }>(
        supabase.from("shoot_days").select(`id, date, label, shoot_day_shots(${SHOT_WITH_SCENES})`).eq("project_id", id).order("date"),
      ),
    ),
  );
