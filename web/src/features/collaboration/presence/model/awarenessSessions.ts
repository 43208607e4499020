// Every page that holds a document presence session advertises its token in its awareness state.
import type { Awareness } from "y-protocols/awareness";
import { isSessionToken } from "./presenceSession";

export const AWARENESS_SESSION_FIELD = "rkSession";

/** The session tokens the awareness states carry, each once, in client order. */
export function awarenessSessionTokens(awareness: Awareness): string[] {
  const tokens = new Set<string>();
  for (const state of awareness.getStates().values()) {
    const token: unknown = state[AWARENESS_SESSION_FIELD];
    if (isSessionToken(token)) tokens.add(token);
  }
  return [...tokens];
}
