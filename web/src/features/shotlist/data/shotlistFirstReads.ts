// The reads the shot list's first screen waits for, started as early as the road to the page
// allows: at the press on a link to it, and when its route draws (joined to the reads of the
// press while they run). The shots are read beside the working version, not after it, and a read
// made this way stands for the read the page's lists make when they mount.
import type { QueryClient, QueryKey } from "@tanstack/react-query";

import { isOnlineNow } from "@/lib/offline/connectivity";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { readActiveVersionShots, readScenes, readShots } from "./shotlistReads";
import { scenesKey, shotsKey, versionKey, type Shot, type ShotlistVersion } from "./shotlistRows";
import { readActiveVersion } from "./shotlistVersionRows";
import { readShotlistAccess, SHOTLIST_ACCESS_FRESH_MS, shotlistAccessKey } from "./useShotlistAccess";

/** How long after it a read made on the way to the page still counts as the page's own. */
export const EARLY_READ_COUNTS_MS = 10_000;

// Each query read early, with the data it stored then and when. The data itself tells whether
// anything changed it since: a change in the same millisecond keeps the time.
const earlyReads = new WeakMap<object, { data: unknown; at: number }>();

interface ReadQuery {
  state: { data?: unknown; dataUpdatedAt: number; fetchStatus: string };
}

/** Whether a list's query holds a read made on the way to the page, and nothing newer. */
export function readEarly(query: ReadQuery, now = Date.now()): boolean {
  const early = earlyReads.get(query);
  return early !== undefined && early.data === query.state.data && now - early.at < EARLY_READ_COUNTS_MS;
}

/** The lists' refetch on mount: every mount reads again, unless the way to the page just read. */
export const refetchOnMountUnlessReadEarly = (query: ReadQuery): boolean | "always" => (readEarly(query) ? false : "always");

function needsRead(client: QueryClient, key: QueryKey): boolean {
  const query = client.getQueryCache().find({ queryKey: key, exact: true });
  // A shown page keeps its own lists current; a read running or just made is joined.
  return !query || (query.getObserversCount() === 0 && query.state.fetchStatus === "idle" && !readEarly(query));
}

// A page that was shown and left reads its lists again when it comes back: its live room was closed.
const watchedCaches = new WeakSet<object>();
function forgetWhenLeft(client: QueryClient): void {
  const cache = client.getQueryCache();
  if (watchedCaches.has(cache)) return;
  watchedCaches.add(cache);
  cache.subscribe((event) => {
    if (event.type === "observerRemoved" && event.query.getObserversCount() === 0) earlyReads.delete(event.query);
  });
}

async function readInto<T>(client: QueryClient, key: QueryKey, read: () => Promise<T>): Promise<void> {
  forgetWhenLeft(client);
  await client.fetchQuery({ queryKey: key, queryFn: read, staleTime: 0 });
  const query = client.getQueryCache().find({ queryKey: key, exact: true });
  if (query) earlyReads.set(query, { data: query.state.data, at: query.state.dataUpdatedAt });
}

// The round of reads running for each project, so the route joins the press's round.
const running = new Set<string>();

/** Starts the first screen's reads of a project's shot list; failures are left to the page's own reads. */
export function startShotlistReads(client: QueryClient, projectId: string | undefined): void {
  if (!projectId || projectId === PRESET_PROJECT_ID || !isOnlineNow() || running.has(projectId)) return;
  running.add(projectId);
  const access = client.prefetchQuery({
    queryKey: shotlistAccessKey(projectId),
    queryFn: () => readShotlistAccess(projectId),
    staleTime: SHOTLIST_ACCESS_FRESH_MS,
  });
  void Promise.allSettled([access, readScenesEarly(client, projectId), readShotsEarly(client, projectId)]).then(() =>
    running.delete(projectId),
  );
}

async function readScenesEarly(client: QueryClient, projectId: string): Promise<void> {
  if (needsRead(client, scenesKey(projectId))) await readInto(client, scenesKey(projectId), () => readScenes(projectId));
}

async function readShotsEarly(client: QueryClient, projectId: string): Promise<void> {
  const known = client.getQueryData<ShotlistVersion | null>(versionKey(projectId));
  if (known && !needsRead(client, shotsKey(projectId, known.id))) return;
  const shots = readActiveVersionShots(projectId);
  shots.catch(() => undefined);
  // A version some page shows is kept current by its live room; otherwise it is read again.
  const shown =
    (client
      .getQueryCache()
      .find({ queryKey: versionKey(projectId), exact: true })
      ?.getObserversCount() ?? 0) > 0;
  const active = await client.fetchQuery({
    queryKey: versionKey(projectId),
    queryFn: () => readActiveVersion(projectId),
    staleTime: shown ? Infinity : 0,
  });
  // Registered as soon as the version is known, before the page can start its own read.
  if (!active || !needsRead(client, shotsKey(projectId, active.id))) return;
  await readInto(client, shotsKey(projectId, active.id), async (): Promise<Shot[]> => {
    const rows = await shots;
    // A working version replaced between the two reads: its own shots are read again.
    return rows.every((shot) => shot.version_id === active.id) ? rows : readShots(projectId, active.id);
  });
}
