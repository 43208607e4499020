// A project's script with its server-parsed scenes and their blocks, refreshed live, and the
// server-side parse that rewrites them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { toast } from "@/lib/toast/toastStore";
import { pickCanonicalScript, SCRIPT_DOCUMENT_LINK_SELECT, withoutDocumentLink } from "../model/canonicalScript";
import type { ParsedProjectScript, ScriptBlockRow, ScriptScene } from "../model/projectScript";
import { reportImportError } from "../import/reportImportError";
import { parseScriptOnServer } from "./parseScriptOnServer";
import { parsedProjectScriptKey, projectScriptKey } from "./scriptQueryKeys";

type ScriptRow = Omit<ParsedProjectScript, "scenes"> & { documents?: unknown[] | null };

async function loadParsedScript(projectId: string): Promise<ParsedProjectScript | null> {
  const scripts = await supabase
    .from("scripts")
    .select(`*, ${SCRIPT_DOCUMENT_LINK_SELECT}`)
    .eq("project_id", projectId)
    .is("deleted_at", null)
    .order("updated_at", { ascending: false })
    .order("id", { ascending: false });
  if (scripts.error) return null;
  const picked = pickCanonicalScript((scripts.data ?? []) as ScriptRow[]);
  if (!picked) return null;
  const row = withoutDocumentLink(picked);
  const scenes = await supabase.from("script_scenes").select("*").eq("script_id", row.id).order("order_index");
  if (scenes.error) throw scenes.error;
  const sceneRows = (scenes.data ?? []) as Omit<ScriptScene, "blocks">[];
  const byScene = new Map<string, ScriptBlockRow[]>(sceneRows.map((scene) => [scene.id, []]));
  if (sceneRows.length > 0) {
    const blocks = await supabase
      .from("script_blocks")
      .select("*")
      .in(
        "scene_id",
        sceneRows.map((scene) => scene.id),
      )
      .order("order_index");
    if (blocks.error) throw blocks.error;
    for (const block of (blocks.data ?? []) as ScriptBlockRow[]) byScene.get(block.scene_id ?? "")?.push(block);
  }
  return {
    id: row.id,
    project_id: row.project_id ?? null,
    user_id: row.user_id ?? null,
    title: row.title,
    format: row.format,
    raw_content: row.raw_content ?? null,
    shooting_script_locked: row.shooting_script_locked ?? false,
    created_at: row.created_at,
    scenes: sceneRows.map((scene) => ({ ...scene, blocks: byScene.get(scene.id) ?? [] })),
  };
}

export interface ParseScriptInput {
  content: string;
  format?: string;
  scriptId?: string | null;
}

export function useProjectScriptLiveSync(projectId: string | null | undefined) {
  const client = useQueryClient();
  const key = parsedProjectScriptKey(projectId);
  const query = useQuery({
    queryKey: key,
    staleTime: 10_000,
    refetchOnMount: "always",
    enabled: Boolean(projectId),
    queryFn: () => loadParsedScript(projectId as string),
  });
  const filter = projectId ? `project_id=eq.${projectId}` : null;
  useRealtimeRoom("scripts", [key], filter);
  useRealtimeRoom("script_scenes", [key], filter);
  useRealtimeRoom("script_blocks", [key], filter);

  const parse = useMutation({
    mutationFn: async ({ content, format, scriptId }: ParseScriptInput) => {
      if (!projectId) throw new Error("No project to parse the script of");
      const loaded = query.data ?? null;
      return parseScriptOnServer({
        projectId,
        content,
        format,
        scriptId: scriptId ?? loaded?.id ?? null,
        savedText: loaded?.raw_content ?? null,
      });
    },
    onSuccess: (stats) => {
      void client.invalidateQueries({ queryKey: projectScriptKey(projectId) });
      if (stats) toast({ title: `Parsed ${stats.scene_count} scenes, ${stats.block_count} blocks` });
    },
    onError: (error) => {
      reportImportError(error);
    },
  });

  return {
    script: query.data ?? null,
    isLoading: query.isLoading,
    error: query.error,
    parseScript: parse.mutateAsync,
    isParsing: parse.isPending,
  };
}
