// The session tokens a relay channel's presence advertises, read within fixed bounds so that a
// crowded or hostile presence state costs little.
import { sessionTokenFrom } from "../model/presenceSession";

export const MAX_PRESENCE_KEYS = 256;
export const MAX_SESSIONS_PER_ENTRY = 16;

export function presentSessionTokens(state: Record<string, unknown>): Set<string> {
  const present = new Set<string>();
  for (const entries of Object.values(state).slice(0, MAX_PRESENCE_KEYS)) {
    if (!Array.isArray(entries)) continue;
    for (const entry of entries) {
      const sessions: unknown = typeof entry === "object" && entry !== null ? (entry as Record<string, unknown>).sessions : undefined;
      if (!Array.isArray(sessions)) continue;
      for (const value of sessions.slice(0, MAX_SESSIONS_PER_ENTRY)) {
        const token = sessionTokenFrom(value);
        if (token) present.add(token);
      }
    }
  }
  return present;
}
