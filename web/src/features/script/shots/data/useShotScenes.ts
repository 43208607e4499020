// The scenes a new shot can go into and the shot numbers already used in the chosen one.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { toast } from "@/lib/toast/toastStore";
import {
  insertScene,
  readScenes,
  readSceneShotNumbers,
  sceneShotNumbersKey,
  scenesForShotCreateKey,
  type SceneOption,
} from "./shotListRows";

export const messageOr = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

export function useShotScenes(projectId: string, versionId: string | null, sceneId: string | null, open: boolean) {
  const client = useQueryClient();
  const scenes = useQuery({
    queryKey: scenesForShotCreateKey(projectId),
    enabled: open && projectId !== "",
    queryFn: () => readScenes(projectId),
  });
  const shotNumbers = useQuery({
    queryKey: sceneShotNumbersKey(projectId, versionId, sceneId),
    enabled: open && !!versionId && !!sceneId,
    queryFn: () => readSceneShotNumbers(projectId, versionId as string, sceneId as string),
  });
  const createScene = useMutation({
    mutationFn: (name: string) => insertScene(projectId, name, scenes.data?.at(-1)?.position ?? null),
    onSuccess: async (scene) => {
      await client.invalidateQueries({ queryKey: scenesForShotCreateKey(projectId) });
      toast({ title: `Scene "${scene.name}" created` });
    },
    onError: (error) => toast({ title: messageOr(error, "Failed to create scene"), variant: "destructive" }),
  });
  return {
    scenes: scenes.data ?? [],
    scenesLoaded: scenes.isSuccess,
    shotNumbers: shotNumbers.data ?? [],
    /** Resolves to the new scene, or null when it could not be made (already reported). */
    createScene: (name: string): Promise<SceneOption | null> => createScene.mutateAsync(name).catch(() => null),
    isCreatingScene: createScene.isPending,
    reloadScenes: () => client.invalidateQueries({ queryKey: scenesForShotCreateKey(projectId) }),
  };
}
