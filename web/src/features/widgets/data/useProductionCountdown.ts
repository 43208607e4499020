// The countdown's data: the start date (the project's, else its first shoot day's), then the four
// lists its readiness signals count. It never fails: a failed read is no value or no rows.
import { supabase } from "@/lib/backend/supabase";
import { daysUntilStart, overallReadiness, readinessSignals, type CallsheetContent, type ReadinessSignal } from "../model/progress";
import { rowsOrNone } from "./readRows";
import { useWidgetQuery } from "./widgetQuery";

export interface ProductionCountdown {
  daysUntil: number | null;
  startDate: string | null;
  signals: ReadinessSignal[];
  overallReadiness: number;
}

async function startDateOf(projectId: string): Promise<string | null> {
  const project = await supabase.from("projects").select("start_date").eq("id", projectId).maybeSingle();
  const own = project.error ? null : ((project.data?.start_date as string | null | undefined) ?? null);
  if (own) return own;
  const first = await rowsOrNone<{ date: string }>(
    supabase.from("shoot_days").select("date").eq("project_id", projectId).order("date").limit(1),
  );
  return first[0]?.date ?? null;
}

export async function fetchProductionCountdown(projectId: string, now: Date = new Date()): Promise<ProductionCountdown> {
  const startDate = await startDateOf(projectId);
  const status = "id, status";
  const [shots, crew, equipment, callsheets] = await Promise.all([
    rowsOrNone<{ status: string | null }>(supabase.from("shots").select(status).eq("project_id", projectId)),
    rowsOrNone<{ status: string | null }>(
      supabase.from("project_crew").select(status).eq("project_id", projectId).eq("is_archived", false),
    ),
    rowsOrNone<{ status: string | null }>(supabase.from("project_equipment").select(status).eq("project_id", projectId)),
    rowsOrNone<CallsheetContent>(
      supabase.from("callsheets").select("id, shoot_day_id, general_call_time, location_name, address").eq("project_id", projectId),
    ),
  ]);
  const signals = readinessSignals({ shots, crew, equipment, callsheets });
  return { daysUntil: daysUntilStart(startDate, now), startDate, signals, overallReadiness: overallReadiness(signals) };
}

export const useProductionCountdown = (projectId: string | undefined) =>
  useWidgetQuery("production-countdown", projectId, (id) => fetchProductionCountdown(id));
