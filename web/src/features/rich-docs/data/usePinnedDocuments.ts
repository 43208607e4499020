// The project's pinned documents in their sidebar order, with pinning and reordering.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";

import { reorderPinnedList } from "../model/pinOrder";
import { setDocumentPinned } from "./documents";

export interface PinnedDocument {
  id: string;
  title: string;
  type: string;
  pin_order: number | null;
}

const NONE: readonly PinnedDocument[] = [];

export const pinnedDocumentsKey = (projectId: string | null | undefined) => ["pinned-documents", projectId] as const;

async function listPinnedDocuments(projectId: string): Promise<PinnedDocument[]> {
  const { data, error } = await supabase
    .from("documents")
    .select("id, title, type, pin_order")
    .eq("project_id", projectId)
    .eq("is_pinned", true)
    .order("pin_order", { ascending: true, nullsFirst: false })
    .order("updated_at", { ascending: false });
  if (error) throw error;
  return data as PinnedDocument[];
}

async function writePinOrder(ids: readonly string[]): Promise<void> {
  const results = await Promise.all(ids.map((id, index) => supabase.from("documents").update({ pin_order: index }).eq("id", id)));
  const failed = results.find((result) => result.error);
  if (failed?.error) throw failed.error;
}

export function usePinnedDocuments(projectId: string | null | undefined) {
  const { user } = useAuth();
  const queryClient = useQueryClient();
  const query = useQuery({
    queryKey: pinnedDocumentsKey(projectId),
    enabled: Boolean(projectId && user),
    staleTime: 30_000,
    queryFn: () => listPinnedDocuments(projectId as string),
  });

  const togglePin = useCallback(
    async ({ docId, pinned }: { docId: string; pinned: boolean }) => {
      await setDocumentPinned(docId, pinned);
      await queryClient.invalidateQueries({ queryKey: pinnedDocumentsKey(projectId) });
    },
    [queryClient, projectId],
  );

  // The cache shows the new order at once and goes back to the old one when a write fails.
  const reorderPinned = useCallback(
    async (ids: readonly string[]) => {
      const cacheKey = pinnedDocumentsKey(projectId);
      await queryClient.cancelQueries({ queryKey: cacheKey });
      const kept = queryClient.getQueryData<PinnedDocument[]>(cacheKey);
      if (kept) queryClient.setQueryData(cacheKey, reorderPinnedList(kept, ids));
      try {
        await writePinOrder(ids);
      } catch (error) {
        if (kept) queryClient.setQueryData(cacheKey, kept);
        throw error;
      } finally {
        await queryClient.invalidateQueries({ queryKey: cacheKey });
      }
    },
    [queryClient, projectId],
  );

  return { pinnedDocs: (projectId && query.data) || NONE, isLoading: query.isLoading, togglePin, reorderPinned };
}
