// Renumbering the shot list in the database: "Clean IDs" by the project's style, and changing the
// style, which renumbers the shots whose IDs have a generated form. A failure of either, the
// style's own write included, is reported.
import { useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { supabase } from "@/lib/backend/supabase";
import type { ShotNumberingStyle } from "../model/shotNumbering";
import { shotsKey } from "./shotlistRows";

const TOAST_ID = "shotlist-renumber";

export function useRenumberShots(projectId: string, versionId: string | null) {
  const client = useQueryClient();
  const { refetchProjects } = useProjects();

  async function renumber(style: ShotNumberingStyle | null, texts: { running: string; done: string; none: string; failed: string }) {
    toast.loading(texts.running, { id: TOAST_ID });
    const { data, error } = await supabase.rpc("renumber_shotlist", { p_project_id: projectId, p_style: style });
    if (error) {
      toast.error(texts.failed, { id: TOAST_ID, description: error.message });
      return;
    }
    await client.invalidateQueries({ queryKey: shotsKey(projectId, versionId) });
    if (style) refetchProjects();
    toast.success(Number(data) === 0 ? texts.none : texts.done, { id: TOAST_ID });
  }

  return {
    cleanIds: () =>
      renumber(null, {
        running: "Cleaning shot IDs...",
        done: "Shot IDs cleaned",
        none: "All IDs are clean",
        failed: "Failed to clean IDs",
      }),
    changeStyle: (style: ShotNumberingStyle) =>
      renumber(style, {
        running: "Updating shot IDs...",
        done: "Shot IDs updated",
        none: "Shot IDs already up to date",
        failed: "Failed to update shot IDs",
      }),
  };
}
