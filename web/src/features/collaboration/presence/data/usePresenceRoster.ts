// The backend's roster of a document's live sessions, keyed by session token; it always holds
// our own session, also before the backend lists it.
import type { SupabaseClient } from "@supabase/supabase-js";
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";

import type { Roster } from "../model/participants";
import type { PresenceSession } from "../model/presenceSession";
import { getDocumentPresenceRoster, type PresenceCredentials } from "./presenceSessions";

export const ROSTER_REFETCH_MS = 20_000;
export const ROSTER_FRESH_MS = 5_000;

export function documentPresenceRosterKey(documentId: string | null, shareToken: string | null) {
  return ["document-presence-roster", documentId, shareToken] as const;
}

export interface PresenceRoster {
  roster: Roster;
  /** Marks the roster stale so it is read again. */
  refresh: () => void;
}

export function usePresenceRoster(
  documentId: string | null,
  credentials: PresenceCredentials | null,
  own: PresenceSession | null,
  client: SupabaseClient,
): PresenceRoster {
  const queryClient = useQueryClient();
  const shareToken = credentials?.shareToken ?? null;
  const guestSecret = credentials?.guestSecret ?? null;
  const queryKey = documentPresenceRosterKey(documentId, shareToken);
  const query = useQuery({
    queryKey,
    enabled: Boolean(documentId && own),
    refetchInterval: ROSTER_REFETCH_MS,
    staleTime: ROSTER_FRESH_MS,
    retry: false,
    queryFn: () => getDocumentPresenceRoster(documentId as string, { shareToken, guestSecret }, client),
  });
  const roster = useMemo(() => {
    const map = new Map((query.data ?? []).map((session) => [session.sessionToken, session]));
    if (own && !map.has(own.sessionToken)) map.set(own.sessionToken, own);
    return map;
  }, [query.data, own]);
  const refresh = useCallback(() => {
    void queryClient.invalidateQueries({ queryKey: documentPresenceRosterKey(documentId, shareToken) });
  }, [queryClient, documentId, shareToken]);
  return { roster, refresh };
}
