// Removes the project's script links that point past the last element of its script, once the
// editor has reported the canonical script's document; links never go on a draft or another script.
import { useEffect, useMemo } from "react";
import { useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { invalidateKeys } from "@/lib/realtime/invalidate";
import { elementCount, topLevelTexts } from "../../model/elementIndex";
import type { ScreenplayDocument } from "../../model/screenplayDocument";
import { staleLinkIds, type AnchoredLink } from "../model/linkCleanup";

export interface ScriptLinkCleanupInput {
  projectId: string | null;
  links: readonly AnchoredLink[] | undefined;
  isCanonicalScript: boolean;
  /** Only those who may change the links clean them up. */
  canEdit: boolean;
  /** The document the editor last reported, or null before it has reported one. */
  reportedDocument: ScreenplayDocument | null;
}

export function useScriptLinkCleanup({ projectId, links, isCanonicalScript, canEdit, reportedDocument }: ScriptLinkCleanupInput): void {
  const client = useQueryClient();
  const count = useMemo(() => (reportedDocument ? elementCount(topLevelTexts(reportedDocument)) : null), [reportedDocument]);
  const stale = useMemo(
    () => (projectId && links && canEdit ? staleLinkIds(links, { isCanonicalScript, reportedElementCount: count }) : []),
    [projectId, links, canEdit, isCanonicalScript, count],
  );
  const staleKey = stale.join(",");

  useEffect(() => {
    if (!projectId || !staleKey) return;
    void supabase
      .from("shot_script_links")
      .delete()
      .in("id", staleKey.split(","))
      .then(({ error }) => {
        if (error) console.warn("[useScriptLinkCleanup] stale links kept:", error.message);
        invalidateKeys(client, [
          ["all-script-links", projectId],
          ["shot-script-links", projectId],
        ]);
      });
  }, [projectId, staleKey, client]);
}
