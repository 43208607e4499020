// Reads of the script widgets. The derivation counts the canonical screenplay's own text; the
// incomplete-tags and snapshot figures are reconciled with it, and run only once it has loaded.
import { useQuery, type UseQueryResult } from "@tanstack/react-query";

import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { supabase } from "@/lib/backend/supabase";
import {
  EMPTY_SCRIPT_STATS,
  deriveScriptStats,
  mergeSnapshot,
  reconcileIncompleteTags,
  scriptCoverage,
  type IncompleteTags,
  type ScriptSnapshot,
  type ScriptStats,
} from "../model/scriptStats";
import { compareBreakdownShots, type OrderedShot } from "../model/breakdown";
import { rowsOrThrow, valueOrThrow } from "./readRows";
import { WIDGET_FRESH_MS, useWidgetQuery, useWidgetQueryWhen, widgetQueryRuns } from "./widgetQuery";

export interface ScriptDerivation extends ScriptStats {
  scriptId: string | null;
  title: string | null;
}

const EMPTY_DERIVATION: ScriptDerivation = { scriptId: null, title: null, ...EMPTY_SCRIPT_STATS };

export async function fetchScriptDerivation(projectId: string): Promise<ScriptDerivation> {
  const scriptId = await fetchCanonicalScriptId(projectId);
  if (!scriptId) return EMPTY_DERIVATION;
  const row = await valueOrThrow<{ id: string; title: string | null; raw_content: string | null }>(
    supabase.from("scripts").select("id, title, raw_content").eq("id", scriptId).maybeSingle(),
  );
  if (!row) return EMPTY_DERIVATION;
  return { scriptId: row.id, title: row.title, ...deriveScriptStats(row.raw_content) };
}

export function useCanonicalScriptDerivation(projectId: string | undefined) {
  return useQuery({
    queryKey: ["canonical-script-derivation", projectId],
    enabled: widgetQueryRuns(projectId),
    staleTime: WIDGET_FRESH_MS,
    queryFn: () => fetchScriptDerivation(projectId as string),
  });
}

/** A figure that waits for the derivation: loading while either loads, the derivation's error first. */
function combined<T>(derivation: UseQueryResult<ScriptDerivation>, own: UseQueryResult<T>) {
  return {
    data: own.data,
    isLoading: derivation.isLoading || own.isLoading,
    error: derivation.error ?? own.error,
    isError: derivation.isError || own.isError,
    refetch: () => {
      void derivation.refetch();
      void own.refetch();
    },
  };
}

export function useIncompleteTags(projectId: string | undefined) {
  const derivation = useCanonicalScriptDerivation(projectId);
  const blockCount = derivation.data?.blockCount;
  const own = useWidgetQueryWhen(
    derivation.isSuccess,
    "incomplete-tags",
    projectId,
    async (id): Promise<IncompleteTags> =>
      reconcileIncompleteTags(
        await valueOrThrow<Partial<IncompleteTags>>(supabase.rpc("get_incomplete_tags", { p_project_id: id })),
        blockCount ?? 0,
      ),
    blockCount,
  );
  return combined(derivation, own);
}

export function useScriptSnapshot(projectId: string | undefined) {
  const derivation = useCanonicalScriptDerivation(projectId);
  const d = derivation.data ?? EMPTY_DERIVATION;
  const own = useWidgetQueryWhen(
    derivation.isSuccess,
    "script-snapshot",
    projectId,
    async (id): Promise<ScriptSnapshot | null> =>
      mergeSnapshot(await valueOrThrow<Partial<ScriptSnapshot>>(supabase.rpc("get_script_snapshot", { p_project_id: id })), d),
    d.sceneCount,
    d.blockCount,
  );
  return combined(derivation, own);
}

export function useScriptCoverageComparison(projectId: string | undefined) {
  const derivation = useCanonicalScriptDerivation(projectId);
  const scriptId = derivation.data?.scriptId ?? null;
  const sceneCount = derivation.data?.sceneCount ?? 0;
  return useQuery({
    queryKey: ["script-coverage-comparison", projectId, scriptId, sceneCount],
    enabled: widgetQueryRuns(projectId) && !derivation.isLoading,
    staleTime: WIDGET_FRESH_MS,
    queryFn: async () => {
      if (!scriptId) return scriptCoverage(0, [], [], []);
      const [anchors, scenes, shots, links] = await Promise.all([
        rowsOrThrow<{ id: string }>(supabase.from("script_scenes").select("id").eq("script_id", scriptId)),
        rowsOrThrow<{ script_scene_id: string | null }>(
          supabase.from("scenes").select("script_scene_id").eq("project_id", projectId).not("script_scene_id", "is", null),
        ),
        rowsOrThrow<{ scene_id: string | null }>(
          supabase.from("shots").select("scene_id").eq("project_id", projectId).not("scene_id", "is", null),
        ),
        rowsOrThrow<{ script_scene_id: string | null }>(
          supabase.from("shot_script_links").select("script_scene_id").eq("script_id", scriptId).not("script_scene_id", "is", null),
        ),
      ]);
      return scriptCoverage(
        sceneCount,
        anchors.map((a) => a.id),
        [...scenes.map((s) => s.script_scene_id), ...shots.map((s) => s.scene_id)],
        links.map((l) => l.script_scene_id),
      );
    },
  });
}

export function useScriptLocations(projectId: string | undefined) {
  const derivation = useCanonicalScriptDerivation(projectId);
  return { ...derivation, data: derivation.data?.locations };
}

export interface ScriptSceneOption {
  id: string;
  scene_number: string | null;
  heading: string | null;
}

export const useProjectScriptScenes = (projectId: string | undefined) =>
  useWidgetQuery("project-scenes-list", projectId, async (id) => {
    const scriptId = await fetchCanonicalScriptId(id);
    if (!scriptId) return [];
    return rowsOrThrow<ScriptSceneOption>(
      supabase.from("script_scenes").select("id, scene_number, heading").eq("script_id", scriptId).order("order_index"),
    );
  });

export interface ScriptBlockRow {
  scene_id: string | null;
  order_index: number;
  type: string;
  content: string;
  character: string | null;
}

export interface BreakdownShot extends OrderedShot {
  id: string;
  description: string | null;
  type: string | null;
  status: string | null;
}

const blocksOf = (sceneId: string) =>
  rowsOrThrow<ScriptBlockRow>(
    supabase.from("script_blocks").select("scene_id, order_index, type, content, character").eq("scene_id", sceneId).order("order_index"),
  );

export function useSceneBreakdown(projectId: string | undefined, sceneId: string | null) {
  return useWidgetQueryWhen(
    !!sceneId,
    "scene-breakdown",
    projectId,
    async (id) => {
      const [scene, blocks, shots] = await Promise.all([
        valueOrThrow<{ id: string; scene_number: string | null; heading: string | null; content: string | null }>(
          supabase.from("script_scenes").select("*").eq("id", sceneId).maybeSingle(),
        ),
        blocksOf(sceneId as string),
        rowsOrThrow<BreakdownShot>(
          supabase
            .from("shots")
            .select("id, shot_number, position, description, type, status")
            .eq("project_id", id)
            .eq("scene_id", sceneId),
        ),
      ]);
      return scene ? { scene, blocks, shots: [...shots].sort(compareBreakdownShots) } : null;
    },
    sceneId,
  );
}

export function useScriptPage(projectId: string | undefined, sceneId: string | null) {
  return useWidgetQueryWhen(
    !!sceneId,
    "script-page",
    projectId,
    async () => {
      const [scenes, blocks] = await Promise.all([
        rowsOrThrow<{ heading: string | null; scene_number: string | null }>(
          supabase.from("script_scenes").select("heading, scene_number").eq("id", sceneId).limit(1),
        ),
        blocksOf(sceneId as string),
      ]);
      return { heading: scenes[0]?.heading ?? "", sceneNumber: scenes[0]?.scene_number ?? null, blocks };
    },
    sceneId,
  );
}
