// The production calendar's data, read in parallel; a failed read fails the widget.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { buildCalendarData, type CalendarData } from "../model/calendar";
import type { ProjectTask } from "../model/schedule";
import { rowsOrThrow } from "./readRows";
import { widgetKey, widgetQueryRuns } from "./widgetQuery";

const CALENDAR_FRESH_MS = 10_000;

export async function fetchProductionCalendar(projectId: string, today: Date = new Date()): Promise<CalendarData> {
  // The column lists vary, so the client cannot type the rows; each read names its own row type.
  const ofProject = (table: string, columns: string) =>
    supabase
      .from(table)
      .select(columns as "*")
      .eq("project_id", projectId);
  const [project, shootDays, dayCrew, pickups, callsheets, tasks, dayShots] = await Promise.all([
    rowsOrThrow<{ start_date: string | null }>(supabase.from("projects").select("start_date").eq("id", projectId)),
    rowsOrThrow<{ id: string; date: string; label: string | null }>(ofProject("shoot_days", "id, date, label").order("date")),
    rowsOrThrow<{ shoot_day_id: string }>(ofProject("shoot_day_crew", "shoot_day_id")),
    rowsOrThrow<{ pickup_date: string | null }>(ofProject("project_equipment", "pickup_date").not("pickup_date", "is", null)),
    rowsOrThrow<{ id: string; shoot_day_id: string | null }>(ofProject("callsheets", "id, shoot_day_id")),
    rowsOrThrow<ProjectTask>(ofProject("project_tasks", "*").not("due_date", "is", null).neq("status", "done").order("due_date")),
    rowsOrThrow<{ shoot_day_id: string }>(ofProject("shoot_day_shots", "shoot_day_id")),
  ]);
  return buildCalendarData({ startDate: project[0]?.start_date ?? null, shootDays, dayCrew, pickups, callsheets, tasks, dayShots }, today);
}

export function useProductionCalendar(projectId: string | undefined) {
  return useQuery({
    queryKey: widgetKey("production-calendar", projectId),
    enabled: widgetQueryRuns(projectId),
    staleTime: CALENDAR_FRESH_MS,
    queryFn: () => fetchProductionCalendar(projectId as string),
  });
}
