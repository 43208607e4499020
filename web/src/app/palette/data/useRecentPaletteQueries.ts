// The recent palette queries of the signed-in user, shared by the project and global palettes.
import { useCallback, useState } from "react";

import { readKey, removeKey, writeKey } from "@/lib/auth/authStorage";
import { parseRecentQueries, recentQueriesKey, withRecentQuery } from "../model/recentQueries";

export function useRecentPaletteQueries(userId: string | undefined) {
  const key = userId ? recentQueriesKey(userId) : null;
  const [state, setState] = useState(() => ({ key, queries: key ? parseRecentQueries(readKey("local", key)) : [] }));
  const recentQueries = state.key === key ? state.queries : key ? parseRecentQueries(readKey("local", key)) : [];

  const pushRecentQuery = useCallback(
    (text: string) => {
      if (!key) return;
      const next = withRecentQuery(parseRecentQueries(readKey("local", key)), text);
      writeKey("local", key, JSON.stringify(next));
      setState({ key, queries: next });
    },
    [key],
  );

  const clearRecentQueries = useCallback(() => {
    if (!key) return;
    removeKey("local", key);
    setState({ key, queries: [] });
  }, [key]);

  return { recentQueries, pushRecentQuery, clearRecentQueries };
}
