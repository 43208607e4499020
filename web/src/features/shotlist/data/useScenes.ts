// A project's scenes in order, and adding, editing, removing and reordering them. Scene writes
// need the connection.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { planReorder, positionBetween } from "@/lib/util/ordering";
import { refetchOnMountUnlessReadEarly } from "./shotlistFirstReads";
import { readScenes } from "./shotlistReads";
import { failOn, SCENE_COLUMNS, scenesKey, type Scene } from "./shotlistRows";
import { PreviewRefusal, refuseInSandbox, requireSession } from "./writeGuard";

const NOTICE = { position: "bottom-right", duration: 2000 } as const;
const GC_MS = 30 * 60_000;
// Until the scenes come, every render gets this same empty list, so what callers build from the
// scenes is not built again each time.
const NO_SCENES: Scene[] = [];

export type NewScene = Partial<Omit<Scene, "id" | "project_id" | "position" | "script_scene">> & { name: string };

export const reportWriteError = (error: Error) => {
  if (!(error instanceof PreviewRefusal)) toast.error(error.message);
};

export function useScenes(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = scenesKey(projectId ?? "");
  const enabled = !!projectId && !isSandbox;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: () => readScenes(projectId as string),
    refetchOnMount: refetchOnMountUnlessReadEarly,
    staleTime: Infinity,
    gcTime: GC_MS,
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<Scene[]>(key, query.isError, "scenes");
  useRealtimeRoom("scenes", [key], enabled ? `project_id=eq.${projectId}` : null);
  const scenes = query.data ?? fallback ?? NO_SCENES;
  const invalidate = () => client.invalidateQueries({ queryKey: key });

  const addScene = useMutation({
    mutationFn: async (scene: NewScene): Promise<Scene> => {
      refuseInSandbox(isSandbox, "Adding scenes");
      await requireSession();
      const row = {
        project_id: projectId,
        name: scene.name,
        setting: scene.setting ?? "INT",
        time_of_day: scene.time_of_day ?? "Day",
        page_eighths: scene.page_eighths ?? null,
        story_day: scene.story_day ?? null,
        location_name: scene.location_name ?? null,
        address: scene.address ?? null,
        lat: scene.lat ?? null,
        lon: scene.lon ?? null,
        position: positionBetween(scenes.at(-1)?.position ?? null, null),
      };
      const { data, error } = await supabase.from("scenes").insert(row).select(SCENE_COLUMNS).single();
      failOn(error);
      return data as Scene;
    },
    onSuccess: () => {
      void invalidate();
      toast.info("Scene added", NOTICE);
    },
    onError: reportWriteError,
  });

  const deleteScene = useMutation({
    mutationFn: async (id: string) => {
      refuseInSandbox(isSandbox, "Deleting scenes");
      await requireSession();
      const { error } = await supabase.from("scenes").delete().eq("id", id);
      failOn(error);
    },
    onSuccess: (_done, id) => {
      void invalidate();
      toast.info("Scene removed", NOTICE);
      const name = scenes.find((scene) => scene.id === id)?.name || null;
      logProjectActivity({
        projectId: projectId as string,
        surface: "shotlist",
        action: "scene_deleted",
        targetType: "scene",
        targetId: id,
        targetLabel: name,
      });
    },
    onError: reportWriteError,
  });

  const updateScene = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: Partial<Scene> }) => {
      refuseInSandbox(isSandbox, "Editing scenes");
      await requireSession();
      const { error } = await supabase.from("scenes").update(updates).eq("id", id);
      failOn(error);
    },
    onSuccess: () => void invalidate(),
    onError: reportWriteError,
  });

  const reorderScenes = useMutation({
    mutationFn: async (orderedIds: string[]) => {
      if (isSandbox) return;
      await requireSession();
      const results = await Promise.all(
        planReorder(orderedIds, scenes).map((update) => supabase.from("scenes").update({ position: update.position }).eq("id", update.id)),
      );
      for (const result of results) failOn(result.error);
    },
    onSuccess: () => void invalidate(),
    onError: reportWriteError,
  });

  return {
    scenes,
    isLoading: enabled && query.isLoading,
    isSettled: query.isSuccess || (query.isError && fallback !== undefined),
    addScene,
    deleteScene,
    updateScene,
    reorderScenes,
  };
}
