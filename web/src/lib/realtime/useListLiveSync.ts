// One private channel per mounted list, covering several tables; every change refetches that
// table's queries at once and then tells the list.
import { useEffect, useRef } from "react";
import { useQueryClient, type QueryKey } from "@tanstack/react-query";

import { invalidateKeys } from "./invalidate";
import { backendChannels, type ChangeChannel, type ChannelSource, type RowChange } from "./types";

export interface LiveSyncTable {
  table: string;
  filter?: string;
  queryKeys?: readonly QueryKey[];
}

export interface ListLiveSyncOptions {
  channel: string;
  tables: readonly LiveSyncTable[];
  onChange?: (change: RowChange) => void;
  enabled?: boolean;
}

let channelCounter = 0;

// Builds the channel: INSERT and UPDATE with the table's filter (only when it has one), DELETE
// always without filter, since deleted rows carry only their key.
export function buildListSyncChannel(
  source: ChannelSource,
  name: string,
  tables: readonly LiveSyncTable[],
  onEvent: (entry: LiveSyncTable, change: RowChange) => void,
): ChangeChannel {
  channelCounter += 1;
  let channel = source.channel(`${name}::sync-${channelCounter}`);
  for (const entry of tables) {
    const handle = (change: RowChange) => onEvent(entry, change);
    if (entry.filter) {
      channel = channel
        .on("postgres_changes", { event: "INSERT", schema: "public", table: entry.table, filter: entry.filter }, handle)
        .on("postgres_changes", { event: "UPDATE", schema: "public", table: entry.table, filter: entry.filter }, handle);
    }
    channel = channel.on("postgres_changes", { event: "DELETE", schema: "public", table: entry.table }, handle);
  }
  return channel;
}

export function useListLiveSync({ channel, tables, onChange, enabled = true }: ListLiveSyncOptions): void {
  const client = useQueryClient();
  const latestOnChange = useRef(onChange);
  latestOnChange.current = onChange;
  const tablesText = JSON.stringify(tables.map(({ table, filter, queryKeys }) => ({ table, filter, queryKeys })));

  useEffect(() => {
    const parsed = JSON.parse(tablesText) as LiveSyncTable[];
    if (!enabled || parsed.length === 0) return;
    const source = backendChannels;
    const built = buildListSyncChannel(source, channel, parsed, (entry, change) => {
      invalidateKeys(client, entry.queryKeys ?? []);
      latestOnChange.current?.(change);
    });
    // A join after the first follows a lost connection: changes made meanwhile reached no one.
    let joinedBefore = false;
    built.subscribe((status) => {
      if (status !== "SUBSCRIBED") return;
      if (joinedBefore) for (const entry of parsed) invalidateKeys(client, entry.queryKeys ?? []);
      joinedBefore = true;
    });
    return () => {
      void source.removeChannel(built);
    };
  }, [channel, enabled, tablesText, client]);
}
