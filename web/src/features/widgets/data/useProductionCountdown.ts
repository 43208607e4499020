// The countdown's data: the start date (the project's, else its first shoot day's), then the four
// lists its readiness signals count. A failed read fails the widget rather than showing a project
// without a start date or with fewer signals than it has.
import { supabase } from "@/lib/backend/supabase";
import { daysUntilStart, overallReadiness, readinessSignals, type CallsheetContent, type ReadinessSignal } from "../model/progress";
import { rowsOrThrow, valueOrThrow } from "./readRows";
import { useWidgetQuery } from "./widgetQuery";

export interface ProductionCountdown {
  daysUntil: number | null;
  startDate: string | null;
  signals: ReadinessSignal[];
  overallReadiness: number;
}

async function startDateOf(projectId: string): Promise<string | null> {
  const project = await valueOrThrow<{ start_date: string | null }>(
    supabase.from("projects").select("start_date").eq("id", projectId).maybeSingle(),
  );
  if (project?.start_date) return project.start_date;
  const first = await rowsOrThrow<{ date: string }>(
    supabase.from("shoot_days").select("date").eq("project_id", projectId).order("date").limit(1),
  );
  return first[0]?.date ?? null;
}

export async function fetchProductionCountdown(projectId: string, now: Date = new Date()): Promise<ProductionCountdown> {
  const startDate = await startDateOf(projectId);
  const status = "id, status";
  const [shots, crew, equipment, callsheets] = await Promise.all([
    rowsOrThrow<{ status: string | null }>(supabase.from("shots").select(status).eq("project_id", projectId)),
    rowsOrThrow<{ status: string | null }>(
      supabase.from("project_crew").select(status).eq("project_id", projectId).eq("is_archived", false),
    ),
    rowsOrThrow<{ status: string | null }>(supabase.from("project_equipment").select(status).eq("project_id", projectId)),
    rowsOrThrow<CallsheetContent>(
      supabase.from("callsheets").select("id, shoot_day_id, general_call_time, location_name, address").eq("project_id", projectId),
    ),
  ]);
  const signals = readinessSignals({ shots, crew, equipment, callsheets });
  return { daysUntil: daysUntilStart(startDate, now), startDate, signals, overallReadiness: overallReadiness(signals) };
}

export const useProductionCountdown = (projectId: string | undefined) =>
  useWidgetQuery("production-countdown", projectId, (id) => fetchProductionCountdown(id));
