// The signed-in user's remembered export options. Writes of one user run one after another and
// merge into the stored preference object on the server, so writes of different kinds never lose
// each other; the cache shows a write at once and takes it back when it fails (silently).
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { mergeUserPreferences } from "@/lib/preferences/userSettings";
import {
  readExportPrefs,
  rememberExport,
  rememberExportPatch,
  resolveExportDefaults,
  type ExportOptions,
  type PdfExportPrefs,
} from "../model/exportPrefs";

export function exportPrefsKey(userId: string | undefined) {
  return ["pdf-export-prefs", userId] as const;
}

async function fetchExportPrefs(userId: string): Promise<PdfExportPrefs> {
  const { data, error } = await supabase.from("user_settings").select("shotlist_toolbar_config").eq("user_id", userId).maybeSingle();
  if (error) throw error;
  return readExportPrefs((data as { shotlist_toolbar_config?: unknown } | null)?.shotlist_toolbar_config);
}

const NOTHING_REMEMBERED: PdfExportPrefs = {};

interface PersistRequest {
  kind: string;
  options: ExportOptions;
  projectId: string | null | undefined;
}

export function useExportPrefs() {
  const userId = useAuth().user?.id;
  const sandbox = useIsPresetSandbox();
  const queryClient = useQueryClient();
  const key = exportPrefsKey(userId);
  const query = useQuery({
    queryKey: key,
    enabled: userId !== undefined && !sandbox,
    queryFn: () => fetchExportPrefs(userId as string),
  });
  const prefs = query.data ?? NOTHING_REMEMBERED;

  const mutation = useMutation({
    scope: { id: `pdf-export-prefs-${userId}` },
    mutationFn: ({ kind, options, projectId }: PersistRequest) => mergeUserPreferences(rememberExportPatch(kind, options, projectId)),
    onMutate: async ({ kind, options, projectId }) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<PdfExportPrefs>(key);
      queryClient.setQueryData<PdfExportPrefs>(key, rememberExport(previous ?? {}, kind, options, projectId));
      return { previous };
    },
    onError: (_error, _request, context) => queryClient.setQueryData(key, context?.previous),
    onSettled: () => queryClient.invalidateQueries({ queryKey: key }),
  });
  const { mutate } = mutation;

  const resolveDefaults = useCallback(
    (kind: string, defaults: ExportOptions, projectId?: string | null) => resolveExportDefaults(prefs, kind, defaults, projectId),
    [prefs],
  );
  const persist = useCallback(
    (kind: string, options: ExportOptions, projectId?: string | null) => {
      if (!userId || sandbox) return;
      mutate({ kind, options, projectId });
    },
    [userId, sandbox, mutate],
  );

  return { prefs, resolveDefaults, persist, isLoaded: !query.isLoading };
}
