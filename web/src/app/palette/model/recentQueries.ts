// The recent palette queries of one user: at most 8 non-blank texts, newest first, unique
// without regard to case.

export const MAX_RECENT_QUERIES = 8;

export const recentQueriesKey = (userId: string) => `rk:palette-recent-queries:${userId}`;

export function parseRecentQueries(stored: string | null): string[] {
  if (!stored) return [];
  try {
    const value: unknown = JSON.parse(stored);
    if (!Array.isArray(value)) return [];
    return value.filter((entry): entry is string => typeof entry === "string" && entry.trim() !== "").slice(0, MAX_RECENT_QUERIES);
  } catch {
    return [];
  }
}

export function withRecentQuery(recent: readonly string[], raw: string): string[] {
  const query = raw.trim();
  if (!query) return [...recent];
  const lower = query.toLowerCase();
  return [query, ...recent.filter((entry) => entry.toLowerCase() !== lower)].slice(0, MAX_RECENT_QUERIES);
}
