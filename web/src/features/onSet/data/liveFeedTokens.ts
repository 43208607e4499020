// The browser's note of the feeds it started or opened ("live_feed_tokens"), and the token being
// opened while nobody is signed in ("pendingFeedToken"). Storage that refuses is ignored: the
// feed works without these notes.

const TOKENS_KEY = "live_feed_tokens";
const PENDING_KEY = "pendingFeedToken";

function readTokens(): string[] {
  try {
    const stored: unknown = JSON.parse(localStorage.getItem(TOKENS_KEY) ?? "[]");
    return Array.isArray(stored) ? stored.filter((token): token is string => typeof token === "string") : [];
  } catch {
    return [];
  }
}

function writeTokens(tokens: readonly string[]): void {
  try {
    localStorage.setItem(TOKENS_KEY, JSON.stringify(tokens));
  } catch {
    // Ignored, as above.
  }
}

export function rememberFeedToken(token: string): void {
  const tokens = readTokens();
  if (!tokens.includes(token)) writeTokens([...tokens, token]);
}

export function forgetFeedToken(token: string): void {
  const tokens = readTokens();
  if (tokens.includes(token)) writeTokens(tokens.filter((stored) => stored !== token));
}

export function holdPendingFeedToken(token: string): void {
  try {
    localStorage.setItem(PENDING_KEY, token);
  } catch {
    // Ignored, as above.
  }
}

export function dropPendingFeedToken(): void {
  try {
    localStorage.removeItem(PENDING_KEY);
  } catch {
    // Ignored, as above.
  }
}
