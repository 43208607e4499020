// Our session token in the document's awareness, and the tokens every awareness state carries.
import { useEffect, useState } from "react";
import type { Awareness } from "y-protocols/awareness";

import { AWARENESS_SESSION_FIELD, awarenessSessionTokens } from "../model/awarenessSessions";

const NO_TOKENS: string[] = [];

/** Writes `token` under the awareness field, and clears it when the token changes or we leave. */
export function useAdvertisedSession(awareness: Awareness | null, token: string | null): void {
  useEffect(() => {
    if (!awareness || !token) return;
    awareness.setLocalStateField(AWARENESS_SESSION_FIELD, token);
    return () => {
      if (awareness.getLocalState()?.[AWARENESS_SESSION_FIELD] === token) awareness.setLocalStateField(AWARENESS_SESSION_FIELD, null);
    };
  }, [awareness, token]);
}

/** The awareness session tokens, as state that changes only when the list does. */
export function useAwarenessSessionTokens(awareness: Awareness | null): string[] {
  const [tokens, setTokens] = useState<{ awareness: Awareness; tokens: string[] } | null>(null);
  useEffect(() => {
    if (!awareness) return;
    const read = () => {
      const next = awarenessSessionTokens(awareness);
      setTokens((previous) =>
        previous?.awareness === awareness && previous.tokens.join(",") === next.join(",") ? previous : { awareness, tokens: next },
      );
    };
    read();
    awareness.on("change", read);
    return () => awareness.off("change", read);
  }, [awareness]);
  return tokens && tokens.awareness === awareness ? tokens.tokens : NO_TOKENS;
}
