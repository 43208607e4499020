// The presence keys of a document's open share links: the relay topics where its guests are.
// Read again whenever the document's share links change.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { supabase } from "@/lib/backend/supabase";
import { onShareLinksChanged } from "../../channels/shareLinksChanged";

const PRESENCE_KEY = /^[0-9a-f]{64}$/;
const NO_KEYS: string[] = [];

export function documentPresenceKeysKey(documentId: string | null | undefined) {
  return ["document-presence-keys", documentId] as const;
}

export async function fetchDocumentPresenceKeys(documentId: string): Promise<string[]> {
  const { data, error } = await supabase.rpc("get_document_presence_keys", { p_document_id: documentId });
  if (error) throw new Error(error.message);
  const keys = (Array.isArray(data) ? data : []).map((row: unknown) =>
    typeof row === "object" && row !== null ? (row as Record<string, unknown>).presence_key : undefined,
  );
  return keys.filter((key): key is string => typeof key === "string" && PRESENCE_KEY.test(key));
}

export function useDocumentPresenceKeys(documentId: string | null | undefined, enabled: boolean): string[] {
  const queryClient = useQueryClient();
  const active = enabled && Boolean(documentId);
  const query = useQuery({
    queryKey: documentPresenceKeysKey(documentId),
    enabled: active,
    staleTime: 60_000,
    queryFn: () => fetchDocumentPresenceKeys(documentId as string),
  });
  useEffect(() => {
    if (!active || !documentId) return;
    return onShareLinksChanged(documentId, () => {
      void queryClient.invalidateQueries({ queryKey: documentPresenceKeysKey(documentId) });
    });
  }, [active, documentId, queryClient]);
  return query.data ?? NO_KEYS;
}
