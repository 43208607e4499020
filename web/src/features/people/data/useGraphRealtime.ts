// Keeps a project's cached people, schedule and planning queries fresh while a page that shows
// them across features (the people page, the schedule) is open: each table's changes make its
// queries stale. Tables of features still to come join this list with their tables.
import { useQueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { invalidateKeys } from "@/lib/realtime/invalidate";
import { subscribeRealtimeRoom } from "@/lib/realtime/realtimeRoom";
import { ROOM_REFETCH_DELAY_MS } from "@/lib/realtime/useRealtimeRoom";

export const GRAPH_TABLES: readonly (readonly [table: string, keys: readonly string[]])[] = [
  ["project_cast", ["project-cast", "cast-overview", "project-graph-summary", "finance"]],
  ["shot_cast_links", ["shot-cast-links", "project-cast", "cast-overview"]],
  ["project_crew", ["project-crew", "crew-overview", "project-graph-summary", "finance"]],
  ["shoot_day_crew", ["shoot-day-crew", "shoot-day-summary", "finance"]],
  ["shoot_day_shots", ["shoot-day-shots", "shoot-day-summary"]],
  ["shoot_day_scenes", ["shoot-day-scenes", "shoot-day-summary"]],
  ["shoot_day_events", ["shoot-day-events", "shoot-day-summary"]],
  ["shoot_day_cast", ["shoot-day-cast", "shoot-day-summary"]],
  ["shoot_day_locations", ["shoot-day-locations", "shoot-day-summary"]],
  ["shoot_days", ["shoot-days"]],
  ["cast_availability", ["cast-availability"]],
  ["crew_availability", ["crew-availability"]],
  ["project_collaborators", ["project-collaborators", "has-collaborators", "project-graph-summary"]],
  ["project_invites", ["project-invites"]],
  ["shots", ["shotlist-shots", "project-graph-summary"]],
  ["scenes", ["scenes", "project-graph-summary"]],
  ["project_messages", ["project-messages", "chat-unread"]],
  ["chat_read_receipts", ["chat-read-receipts", "chat-unread"]],
  ["script_notes", ["script-notes"]],
  ["script_stash_items", ["script-stash"]],
  ["script_snapshots", ["script-snapshots"]],
];

export function useGraphRealtime(projectId: string | null): void {
  const client = useQueryClient();
  useEffect(() => {
    if (!projectId) return undefined;
    const filter = `project_id=eq.${projectId}`;
    const timers = new Map<string, ReturnType<typeof setTimeout>>();
    const stops = GRAPH_TABLES.map(([table, names]) =>
      subscribeRealtimeRoom(`${table}::${filter}`, table, filter, () => {
        clearTimeout(timers.get(table));
        timers.set(
          table,
          setTimeout(
            () =>
              invalidateKeys(
                client,
                names.map((name) => [name, projectId]),
              ),
            ROOM_REFETCH_DELAY_MS,
          ),
        );
      }),
    );
    return () => {
      for (const timer of timers.values()) clearTimeout(timer);
      for (const stop of stops) stop();
    };
  }, [client, projectId]);
}
