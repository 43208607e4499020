// Keeps the open project's snapshot inside the desktop shell: a cold cache is seeded from it when
// the project opens, and it is rewritten once the project's queries have settled.
//
// Seeded data is what this machine saw last, not what the backend holds now, so every seeded
// query is marked invalidated: it counts as stale (and is refetched by whoever reads it) until the
// backend answers, however recent the snapshot is.
import { useQueryClient, type Query, type QueryClient, type QueryKey } from "@tanstack/react-query";
import { useEffect } from "react";

import { isDesktop } from "../host/host";
import { projectSnapshotKey, readProjectSnapshot, writeProjectSnapshot, type SnapshotQuery } from "./projectSnapshots";

const SNAPSHOT_WRITE_DELAY_MS = 800;

function belongsToProject(queryKey: QueryKey, projectId: string): boolean {
  return Array.isArray(queryKey) && queryKey.some((part) => part === projectId);
}

function projectQueries(client: QueryClient, projectId: string): Query[] {
  return client
    .getQueryCache()
    .findAll({ predicate: (query) => belongsToProject(query.queryKey, projectId) && query.state.data !== undefined });
}

interface SeedState {
  current: boolean;
  // The cache tells its listeners at once, while the seeded data is not yet marked invalidated.
  seeding: boolean;
}

async function seedFromSnapshot(client: QueryClient, projectId: string, state: SeedState): Promise<void> {
  if (projectQueries(client, projectId).length > 0) return;
  const snapshot = await readProjectSnapshot(projectSnapshotKey(projectId));
  if (snapshot === null || !state.current || snapshot.data.projectId !== projectId) return;
  state.seeding = true;
  try {
    for (const { queryKey, data } of snapshot.data.queries) {
      if (!belongsToProject(queryKey, projectId) || client.getQueryData(queryKey) !== undefined) continue;
      client.setQueryData(queryKey, data, { updatedAt: snapshot.savedAt });
      void client.invalidateQueries({ queryKey, exact: true, refetchType: "none" });
    }
  } finally {
    state.seeding = false;
  }
}

function recordSnapshot(client: QueryClient, projectId: string): void {
  const queries: SnapshotQuery[] = projectQueries(client, projectId).map((query) => ({
    queryKey: query.queryKey,
    data: query.state.data,
  }));
  if (queries.length === 0) return;
  void writeProjectSnapshot(projectSnapshotKey(projectId), { savedAt: Date.now(), data: { projectId, queries } });
}

export function useProjectSnapshot(projectId: string | undefined): void {
  const client = useQueryClient();
  useEffect(() => {
    if (projectId === undefined || projectId === "" || !isDesktop()) return;
    const state: SeedState = { current: true, seeding: false };
    let timer: ReturnType<typeof setTimeout> | undefined;
    void seedFromSnapshot(client, projectId, state);
    // Only answers of the backend restart the timer (a seeded query stays invalidated until one
    // arrives): the seeding itself would otherwise stamp the file's old data with a new time.
    const unsubscribe = client.getQueryCache().subscribe(({ query }) => {
      if (state.seeding || !belongsToProject(query.queryKey, projectId)) return;
      if (query.state.status !== "success" || query.state.isInvalidated) return;
      clearTimeout(timer);
      timer = setTimeout(() => recordSnapshot(client, projectId), SNAPSHOT_WRITE_DELAY_MS);
    });
    return () => {
      state.current = false;
      clearTimeout(timer);
      unsubscribe();
    };
  }, [client, projectId]);
}
