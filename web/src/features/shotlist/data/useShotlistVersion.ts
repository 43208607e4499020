// The project's working shot-list version, its saved versions, and saving and restoring them.
// Each change is one database call, so two editors can never leave two working versions.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { isNetworkLikeError } from "@/lib/backend/networkErrors";
import { supabase } from "@/lib/backend/supabase";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { allVersionsKey, coverageKey, failOn, versionKey, type ShotlistVersion } from "./shotlistRows";
import { readActiveVersion, readAllVersions, SANDBOX_VERSION } from "./shotlistVersionRows";

export interface RestoreResult {
  moved: number;
}

export const movedShotsText = (moved: number) => `${moved} shot(s) moved to Unassigned because their scene was deleted.`;

export function useShotlistVersion(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = versionKey(projectId ?? "");
  const allKey = allVersionsKey(projectId ?? "");
  const active = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: () => (isSandbox ? SANDBOX_VERSION : readActiveVersion(projectId as string)),
    initialData: isSandbox ? SANDBOX_VERSION : undefined,
  });
  useCacheQueryData(key, active.data, !isSandbox && active.isSuccess);
  const fallback = useOfflineFallback<ShotlistVersion | null>(key, !isSandbox && active.isError, "shotlist-version");
  const all = useQuery({
    queryKey: allKey,
    enabled: !!projectId,
    queryFn: () => (isSandbox ? [SANDBOX_VERSION] : readAllVersions(projectId as string)),
  });
  useRealtimeRoom("shotlist_versions", [key, allKey], projectId && !isSandbox ? `project_id=eq.${projectId}` : null);

  const invalidateVersions = () =>
    Promise.all([client.invalidateQueries({ queryKey: key }), client.invalidateQueries({ queryKey: allKey })]);

  const createVersion = useMutation({
    mutationFn: async (): Promise<ShotlistVersion> => {
      if (isSandbox) return SANDBOX_VERSION;
      const { data, error } = await supabase.rpc("ensure_shotlist_version", { p_project_id: projectId });
      failOn(error);
      return data as ShotlistVersion;
    },
    onSuccess: () => void invalidateVersions(),
    onError: (error) => {
      if (!isNetworkLikeError(error)) toast(writeErrorCopy(error));
    },
  });

  const saveSnapshot = useMutation({
    mutationFn: async ({ label }: { label: string }): Promise<ShotlistVersion> => {
      if (isSandbox) return SANDBOX_VERSION;
      const { data, error } = await supabase.rpc("save_shotlist_version", { p_project_id: projectId, p_label: label.trim() || null });
      failOn(error);
      return data as ShotlistVersion;
    },
    onSuccess: () => {
      if (isSandbox) return;
      void invalidateVersions();
      toast.success("Version saved");
    },
    onError: (error) => toast.error(writeErrorCopy(error)),
  });

  const restoreVersion = useMutation({
    mutationFn: async (versionId: string): Promise<RestoreResult> => {
      if (isSandbox) return { moved: 0 };
      const { data, error } = await supabase.rpc("restore_shotlist_version", { p_version_id: versionId });
      failOn(error);
      return { moved: Number((data as { moved?: number } | null)?.moved ?? 0) };
    },
    onSuccess: ({ moved }) => {
      if (isSandbox) return;
      void invalidateVersions();
      for (const prefix of ["shotlist-shots", "shoot-day-shots"]) void client.invalidateQueries({ queryKey: [prefix, projectId] });
      void client.invalidateQueries({ queryKey: coverageKey(projectId ?? "") });
      toast.success("Version restored", moved > 0 ? { description: movedShotsText(moved) } : undefined);
    },
    onError: (error) => toast.error(writeErrorCopy(error)),
  });

  const activeVersion = active.data !== undefined ? active.data : (fallback ?? null);
  return {
    activeVersion,
    hasNoVersion: active.isSuccess && active.data === null,
    isLoading: active.isLoading,
    allVersions: all.data ?? [],
    isLoadingAll: all.isLoading,
    createVersion,
    saveSnapshot,
    restoreVersion,
  };
}
