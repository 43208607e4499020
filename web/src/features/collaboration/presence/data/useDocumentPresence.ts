// Document presence for one editor: our session, who else is in the document and their cursors
// relayed between members and share guests. Names and colours come only from the backend's
// roster; a session shows while something live (awareness, a relay topic, our own) vouches for it.
import type { SupabaseClient } from "@supabase/supabase-js";
import { useEffect, useMemo, useRef, useState } from "react";
import type { Awareness } from "y-protocols/awareness";

import { useAuth } from "@/lib/auth/AuthProvider";
import { publicClient } from "@/lib/backend/publicClient";
import { supabase } from "@/lib/backend/supabase";
import { liveSessionTokens, nextVouchedSessions, participantList } from "../model/participants";
import type { Participant, PresenceSession } from "../model/presenceSession";
import type { RelayStatus } from "../relay/presenceRelay";
import { relayClientOf } from "../relay/relayChannel";
import { rosterRefreshScheduler } from "../relay/rosterRefreshScheduler";
import { documentPresenceChannelName } from "../relay/topics";
import { MEMBER_CREDENTIALS, type PresenceCredentials } from "./presenceSessions";
import { useAdvertisedSession, useAwarenessSessionTokens } from "./useAwarenessSessions";
import { useDocumentPresenceKeys } from "./useDocumentPresenceKeys";
import { usePresenceRoster } from "./usePresenceRoster";
import { usePresenceSession } from "./usePresenceSession";
import { useRelayMembers } from "./useRelayMembers";
import { useSha256Hex } from "./useSha256Hex";

export interface DocumentPresenceOptions {
  documentId: string | null | undefined;
  /** The document's awareness; null until the editor has one. */
  awareness: Awareness | null;
  /** The connection of the document's CRDT room; unknown when absent. */
  roomStatus?: RelayStatus | null;
  /** A share guest's link token and secret; members pass neither. */
  shareToken?: string | null;
  guestSecret?: string | null;
  /** Defaults to the anonymous client for guests and the signed-in one for members. */
  client?: SupabaseClient;
}

export type LocalParticipant = Pick<Participant, "id" | "name" | "color" | "avatarUrl" | "kind">;

export interface DocumentPresence {
  session: PresenceSession | null;
  participants: Participant[];
  localParticipant: LocalParticipant | null;
}

function sameSet(a: ReadonlySet<string>, b: ReadonlySet<string>): boolean {
  return a.size === b.size && [...a].every((token) => b.has(token));
}

export function useDocumentPresence(options: DocumentPresenceOptions): DocumentPresence {
  const { awareness, roomStatus } = options;
  const documentId = options.documentId ?? null;
  const shareToken = options.shareToken ?? null;
  const guestSecret = options.guestSecret ?? null;
  const signedIn = Boolean(useAuth().user);
  const isGuest = Boolean(shareToken);
  const client = options.client ?? (isGuest ? publicClient : supabase);

  const credentials = useMemo<PresenceCredentials | null>(() => {
    if (isGuest) return guestSecret ? { shareToken, guestSecret } : null;
    return signedIn ? MEMBER_CREDENTIALS : null;
  }, [isGuest, shareToken, guestSecret, signedIn]);

  const session = usePresenceSession(documentId, credentials, client);
  const ownToken = session?.sessionToken ?? null;
  const { roster, refresh } = usePresenceRoster(documentId, credentials, session, client);

  const memberKeys = useDocumentPresenceKeys(documentId, signedIn && !isGuest);
  const guestKey = useSha256Hex(isGuest && credentials ? shareToken : null);
  const topics = useMemo(() => {
    if (!credentials) return [];
    if (isGuest) return guestKey ? [documentPresenceChannelName(guestKey)] : [];
    return memberKeys.map(documentPresenceChannelName);
  }, [credentials, isGuest, guestKey, memberKeys]);

  useAdvertisedSession(awareness, ownToken);
  const relayClient = useMemo(() => relayClientOf(client), [client]);
  const topicSessions = useRelayMembers(topics, awareness, ownToken, roster, refresh, relayClient);
  const awarenessTokens = useAwarenessSessionTokens(awareness);

  // Tokens that appear in awareness before the roster lists them ask for a fresh roster.
  const [scheduler] = useState(rosterRefreshScheduler);
  useEffect(() => () => scheduler.dispose(), [scheduler]);
  const rosterNow = useRef(roster);
  useEffect(() => {
    rosterNow.current = roster;
  });
  useEffect(() => {
    scheduler.retain(awarenessTokens);
    scheduler.request(
      awarenessTokens.filter((token) => !rosterNow.current.has(token)),
      refresh,
    );
  }, [awarenessTokens, refresh, scheduler]);

  const roomConnected = roomStatus === "connected" || roomStatus == null;
  const [vouched, setVouched] = useState<ReadonlySet<string>>(() => new Set());
  useEffect(() => {
    setVouched((previous) => {
      const next = nextVouchedSessions(previous, roster, awarenessTokens, roomConnected);
      return sameSet(previous, next) ? previous : next;
    });
  }, [roster, awarenessTokens, roomConnected]);

  const participants = useMemo(() => {
    const live = liveSessionTokens({
      awarenessTokens,
      topicTokens: topicSessions.values(),
      ownToken,
      roster,
      hasRelayTopic: topics.length > 0,
      vouched,
    });
    return participantList(live, roster, session?.id ?? null);
  }, [awarenessTokens, topicSessions, ownToken, roster, topics.length, vouched, session]);

  const localParticipant = useMemo<LocalParticipant | null>(
    () => (session ? { id: session.id, name: session.name, color: session.color, avatarUrl: session.avatarUrl, kind: session.kind } : null),
    [session],
  );

  return { session, participants, localParticipant };
}
