// Reads of the production progress widgets: completion, readiness, the efficiency trend, scene
// velocity and the timed shots of the set.
import { supabase } from "@/lib/backend/supabase";
import { timingsFromRows, type SceneReadinessRow, type ShotCompletionResult, type TrendRow, type VelocityRow } from "../model/progress";
import { rowsOrThrow, valueOrThrow } from "./readRows";
import { useWidgetQuery } from "./widgetQuery";

export const useShotCompletion = (projectId: string | undefined) =>
  useWidgetQuery("shot-completion", projectId, (id) =>
    valueOrThrow<ShotCompletionResult>(supabase.rpc("get_shot_completion", { p_project_id: id })),
  );

export const useSceneReadiness = (projectId: string | undefined) =>
  useWidgetQuery("scene-readiness", projectId, (id) =>
    rowsOrThrow<SceneReadinessRow>(supabase.rpc("get_scene_readiness", { p_project_id: id })),
  );

export const useEfficiencyTrend = (projectId: string | undefined, days = 30) =>
  useWidgetQuery(
    "efficiency-trend",
    projectId,
    (id) => rowsOrThrow<TrendRow>(supabase.rpc("get_efficiency_trend", { p_project_id: id, p_days: days })),
    days,
  );

export const useSceneVelocity = (projectId: string | undefined) =>
  useWidgetQuery("scene-velocity", projectId, (id) => rowsOrThrow<VelocityRow>(supabase.rpc("get_scene_velocity", { p_project_id: id })));

export const useShotTiming = (projectId: string | undefined) =>
  useWidgetQuery("shot-timing", projectId, async (id) =>
    timingsFromRows(
      await rowsOrThrow<{ shot_id: string; started_at: string | null; completed_at: string | null }>(
        supabase
          .from("shot_execution_state")
          .select("shot_id, started_at, completed_at")
          .eq("project_id", id)
          .eq("execution_status", "completed")
          .not("started_at", "is", null)
          .not("completed_at", "is", null),
      ),
    ),
  );
