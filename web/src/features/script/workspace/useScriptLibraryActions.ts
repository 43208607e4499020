// What the script library's actions do: bring a library script into this one (after the room is
// clear, the current text is written and a recovery version is kept), or copy it into a new
// script document next to this one.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, type RefObject } from "react";
import { useNavigate } from "react-router-dom";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { importScriptCopy } from "@/features/rich-docs/data/documents";
import type { WorkspaceScript } from "@/features/rich-docs/data/workspaceScripts";
import type { ScreenplayEditorHandle } from "../editor/ScreenplayEditor";
import { FLUSH_FAILED, replacedMessage, replaceRefusal, SNAPSHOT_FAILED, STILL_LOADING } from "../model/libraryReplace";

export interface LibraryActionsOptions {
  editor: RefObject<ScreenplayEditorHandle | null>;
  scriptId: string | null;
  projectId: string;
  workspaceId: string | null;
  onTextReplaced: (text: string) => void;
}

const failure = (title: string) => {
  toast({ title, variant: "destructive" });
  return false;
};

export function useScriptLibraryActions({ editor, scriptId, projectId, workspaceId, onTextReplaced }: LibraryActionsOptions) {
  const queryClient = useQueryClient();
  const navigate = useNavigate();

  const bringIn = useCallback(
    async (source: WorkspaceScript, text: string): Promise<boolean> => {
      const handle = editor.current;
      const peers = handle?.getRoomPeers() ?? { others: 0, otherUsers: [], unidentified: 0 };
      const refusal = replaceRefusal({
        scriptId,
        sourceTitle: source.title,
        sourceText: text,
        contentReady: handle?.isContentReady() ?? false,
        peers,
      });
      if (refusal || !handle || !scriptId) return failure(refusal ?? STILL_LOADING);
      const flushed = await handle.flush();
      if (!flushed.ok && flushed.reason !== "queued-offline") return failure(FLUSH_FAILED);
      const snapshot = await supabase.rpc("take_script_snapshot", {
        p_script_id: scriptId,
        p_name: `Before importing "${source.title}"`,
        p_origin: "import",
      });
      if (snapshot.error) return failure(SNAPSHOT_FAILED);
      void queryClient.invalidateQueries({ queryKey: ["script-snapshots", scriptId] });
      handle.importFountain(text);
      onTextReplaced(text);
      toast({ title: replacedMessage(source.title, peers.others > 0) });
      return true;
    },
    [editor, scriptId, queryClient, onTextReplaced],
  );

  const copy = useCallback(
    async (source: WorkspaceScript): Promise<boolean> => {
      const scope = projectId ? { projectId } : workspaceId ? { workspaceId } : null;
      if (!scope) return failure("Could not work out where to put the copy.");
      try {
        const { documentId } = await importScriptCopy(source.id, scope, source.title);
        toast({ title: `Copied "${source.title}". The original is untouched.` });
        navigate(`/document/${documentId}`);
        return true;
      } catch (error) {
        return failure(error instanceof Error && error.message ? error.message : "Could not copy that script.");
      }
    },
    [projectId, workspaceId, navigate],
  );

  return { bringIn, copy };
}
