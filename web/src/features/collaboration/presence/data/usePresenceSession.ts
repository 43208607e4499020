// Holds one presence session while the editor shows the document: issued on start, touched every
// 25 s, closed when the editor goes away (also when it went away before the session arrived).
import type { SupabaseClient } from "@supabase/supabase-js";
import { useEffect, useState } from "react";

import type { PresenceSession } from "../model/presenceSession";
import {
  closeDocumentPresenceSession,
  issueDocumentPresenceSession,
  PRESENCE_TOUCH_INTERVAL_MS,
  touchDocumentPresenceSession,
  type PresenceCredentials,
} from "./presenceSessions";

export function usePresenceSession(
  documentId: string | null,
  credentials: PresenceCredentials | null,
  client: SupabaseClient,
): PresenceSession | null {
  const [held, setHeld] = useState<{ documentId: string; session: PresenceSession } | null>(null);
  const shareToken = credentials?.shareToken ?? null;
  const guestSecret = credentials?.guestSecret ?? null;
  const active = Boolean(documentId && credentials);

  useEffect(() => {
    if (!active || !documentId) return;
    const pair = { shareToken, guestSecret };
    let mounted = true;
    let session: PresenceSession | null = null;
    void issueDocumentPresenceSession(documentId, pair, client).then((issued) => {
      if (!issued) return;
      if (!mounted) {
        void closeDocumentPresenceSession(issued.sessionToken, pair, client);
        return;
      }
      session = issued;
      setHeld({ documentId, session: issued });
    });
    return () => {
      mounted = false;
      setHeld(null);
      if (session) void closeDocumentPresenceSession(session.sessionToken, pair, client);
    };
  }, [active, documentId, shareToken, guestSecret, client]);

  const token = held?.session.sessionToken ?? null;
  useEffect(() => {
    if (!token) return;
    const pair = { shareToken, guestSecret };
    const timer = setInterval(() => void touchDocumentPresenceSession(token, pair, client), PRESENCE_TOUCH_INTERVAL_MS);
    return () => clearInterval(timer);
  }, [token, shareToken, guestSecret, client]);

  return held && held.documentId === documentId ? held.session : null;
}
