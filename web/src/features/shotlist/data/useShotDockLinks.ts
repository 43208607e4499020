// The dock links of one shot, oldest first, with adding and removing them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { allScriptLinksKey } from "@/features/script/data/scriptQueryKeys";
import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { linkExcerpt } from "../model/scriptLinkRange";
import { failOn } from "./shotlistRows";

export interface DockLink {
  id: string;
  shot_id: string;
  project_id: string;
  start_char: number | null;
  end_char: number | null;
  beat_label: string | null;
  link_type: string;
  created_at: string;
}

export interface NewDockLink {
  startElementIndex: number;
  endElementIndex: number;
  labelText: string;
  /** The script and its scene the range lies in, when known. */
  scriptId: string | null;
  scriptSceneId: string | null;
}

export const dockLinksKey = (shotId: string | null) => ["script-links", shotId] as const;

export function useShotDockLinks(projectId: string, shotId: string | null) {
  const client = useQueryClient();
  const key = dockLinksKey(shotId);
  const keys = [key, allScriptLinksKey(projectId), ["shot-script-links", projectId]] as const;
  const refresh = () => Promise.all(keys.map((queryKey) => client.invalidateQueries({ queryKey })));
  useRealtimeRoom("shot_script_links", keys, shotId ? `shot_id=eq.${shotId}` : null);
  const query = useQuery({
    queryKey: key,
    enabled: !!shotId,
    refetchOnMount: "always",
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shot_script_links")
        .select("id, shot_id, project_id, start_char, end_char, beat_label, link_type, created_at")
        .eq("shot_id", shotId as string)
        .eq("link_type", "dock")
        .order("created_at");
      failOn(error);
      return (data ?? []) as DockLink[];
    },
  });
  const addLink = useMutation({
    mutationFn: async (link: NewDockLink) => {
      if (!shotId) throw new Error("No shot selected");
      const { data, error } = await supabase
        .from("shot_script_links")
        .insert({
          project_id: projectId,
          shot_id: shotId,
          script_block_id: null,
          link_type: "dock",
          start_char: Math.min(link.startElementIndex, link.endElementIndex),
          end_char: Math.max(link.startElementIndex, link.endElementIndex),
          beat_label: linkExcerpt(link.labelText),
          script_id: link.scriptId,
          script_scene_id: link.scriptSceneId,
        })
        .select("id, shot_id, project_id, start_char, end_char, beat_label, link_type, created_at")
        .single();
      failOn(error);
      return data as DockLink;
    },
    onSuccess: () => {
      void refresh();
      toast.success("Link saved.");
    },
    onError: () => void toast.error("Could not save link."),
  });
  const removeLink = useMutation({
    mutationFn: async (linkId: string) => {
      const { error } = await supabase.from("shot_script_links").delete().eq("id", linkId);
      failOn(error);
    },
    onSuccess: () => {
      void refresh();
      toast.success("Link removed.");
    },
    onError: () => void toast.error("Could not save link."),
  });
  return { links: query.data ?? [], isLoading: query.isLoading, addLink, removeLink };
}
