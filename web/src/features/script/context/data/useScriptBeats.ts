// The project's beat boards and the one pinned beside its screenplays: a layout block of the
// script page whose content names the board's document.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { normalizeBeats, type Beat } from "@/features/rich-docs/beat-board/model/beatBoardContent";

export interface BeatBoardDocument {
  id: string;
  title: string;
  beats: Beat[];
}

interface PinnedRow {
  id: string;
  content_html: string | null;
}

export const PINNED_BEATBOARD_TYPE = "pinned-beatboard";
export const beatBoardDocumentsKey = (projectId: string) => ["beatboard-documents", projectId] as const;
export const pinnedBeatBoardKey = (projectId: string) => ["pinned-beatboard", projectId] as const;

async function readBoards(projectId: string): Promise<BeatBoardDocument[]> {
  const { data, error } = await supabase
    .from("documents")
    .select("id, title, content")
    .eq("project_id", projectId)
    .eq("type", "beatboard")
    .order("created_at", { ascending: false });
  if (error) throw new Error(error.message);
  return (data ?? []).map((row) => ({
    id: row.id as string,
    title: (row.title as string | null) ?? "",
    beats: normalizeBeats((row.content as { beats?: unknown } | null)?.beats),
  }));
}

async function readPinned(projectId: string): Promise<PinnedRow | null> {
  const { data, error } = await supabase
    .from("layout_blocks")
    .select("id, content_html")
    .eq("project_id", projectId)
    .eq("page_key", "script")
    .eq("type", PINNED_BEATBOARD_TYPE)
    .maybeSingle();
  if (error) throw new Error(error.message);
  return (data as PinnedRow | null) ?? null;
}

async function writePin(projectId: string, pinned: PinnedRow | null, boardId: string | null): Promise<void> {
  const blocks = supabase.from("layout_blocks");
  const { error } = !boardId
    ? pinned
      ? await blocks.delete().eq("id", pinned.id)
      : { error: null }
    : pinned
      ? await blocks.update({ content_html: boardId, updated_at: new Date().toISOString() }).eq("id", pinned.id)
      : await blocks.insert({
          project_id: projectId,
          page_key: "script",
          type: PINNED_BEATBOARD_TYPE,
          content_html: boardId,
          order_index: 0,
          col_span: 1,
          row_span: 1,
        });
  if (error) throw new Error(error.message);
}

export function useScriptBeats(projectId: string) {
  const client = useQueryClient();
  const boards = useQuery({ queryKey: beatBoardDocumentsKey(projectId), queryFn: () => readBoards(projectId) });
  const pinned = useQuery({ queryKey: pinnedBeatBoardKey(projectId), queryFn: () => readPinned(projectId) });
  const pin = useMutation({
    mutationFn: (boardId: string | null) => writePin(projectId, pinned.data ?? null, boardId),
    onError: (error) => toast({ title: "Could not change the pinned board", description: error.message, variant: "destructive" }),
    onSettled: () => client.invalidateQueries({ queryKey: pinnedBeatBoardKey(projectId) }),
  });
  const pinnedId = pinned.data?.content_html ?? null;
  return {
    boards: boards.data ?? [],
    isLoadingBoards: boards.isLoading,
    pinnedBoard: (boards.data ?? []).find((board) => board.id === pinnedId) ?? null,
    pinnedId,
    /** Pins a board, or unpins with null. */
    pinBoard: (boardId: string | null) => pin.mutate(boardId),
  };
}
