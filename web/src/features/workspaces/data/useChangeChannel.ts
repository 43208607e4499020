// One realtime channel per mount that listens to every change of a few tables under one filter
// and only invalidates query keys. The name carries a fresh suffix, so each mount is its own
// subscription; the channel is removed when the filter changes or the component unmounts.
import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useEffect } from "react";

import { invalidateKeys } from "@/lib/realtime/invalidate";
import { backendChannels } from "@/lib/realtime/types";

export interface WatchedTable {
  table: string;
  queryKeys: readonly QueryKey[];
}

export function useChangeChannel(prefix: string, filter: string | null, tables: readonly WatchedTable[]): void {
  const client = useQueryClient();
  const tablesText = JSON.stringify(tables);
  useEffect(() => {
    if (!filter) return;
    const watched = JSON.parse(tablesText) as WatchedTable[];
    let channel = backendChannels.channel(`${prefix}-${crypto.randomUUID()}`);
    for (const { table, queryKeys } of watched) {
      channel = channel.on("postgres_changes", { event: "*", schema: "public", table, filter }, () => invalidateKeys(client, queryKeys));
    }
    channel.subscribe();
    return () => {
      void backendChannels.removeChannel(channel);
    };
  }, [client, prefix, filter, tablesText]);
}
