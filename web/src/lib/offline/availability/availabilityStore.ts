// The availability queue's own browser database, one per signed-in user, opened for each
// operation and closed after it. A database that fails to open in three consecutive bursts is
// given up for the page load, so a broken store fails fast instead of on every edit.
import { openDB, type IDBPDatabase, type IDBPObjectStore } from "idb";

export type AvailabilityType = "cast_availability" | "crew_availability";
export type AvailabilityStatus = "available" | "unavailable" | "tentative" | "unset";

export interface QueuedAvailabilityWrite {
  key: string;
  type: AvailabilityType;
  project_id: string;
  person_id: string;
  shoot_day_id: string;
  target_status: AvailabilityStatus;
  ts: number;
  retryCount: number;
  // Not retried before this time (milliseconds); absent means at the next flush.
  nextAttemptAt?: number;
}

export const AVAILABILITY_STORE = "availability_queue";
export const MAX_AVAILABILITY_FAILURES = 5;
const RETRY_BASE_MS = 30_000;
const FAILED_BURSTS_TO_GIVE_UP = 3;

export function availabilityDatabaseName(userId: string): string {
  return `reelmark-offline:${userId}`;
}

export function availabilityQueueKey(type: AvailabilityType, projectId: string, personId: string, shootDayId: string): string {
  return [type, projectId, personId, shootDayId].join(":");
}

// Doubling waits, 30 s after the first failure and 4 min after the fourth, so the five tries of a
// record span several minutes of trouble at the backend.
export function retryDelayMs(retryCount: number): number {
  return RETRY_BASE_MS * 2 ** Math.max(0, retryCount - 1);
}

export function hasFailedForGood(record: QueuedAvailabilityWrite): boolean {
  return record.retryCount >= MAX_AVAILABILITY_FAILURES;
}

function openAvailabilityDatabase(name: string): Promise<IDBPDatabase> {
  return openDB(name, 1, {
    upgrade(db) {
      if (!db.objectStoreNames.contains(AVAILABILITY_STORE)) db.createObjectStore(AVAILABILITY_STORE, { keyPath: "key" });
    },
  });
}

type Store = IDBPObjectStore<unknown, [typeof AVAILABILITY_STORE], typeof AVAILABILITY_STORE, "readwrite">;

function sameSent(stored: QueuedAvailabilityWrite | undefined, sent: QueuedAvailabilityWrite): boolean {
  return stored !== undefined && stored.ts === sent.ts && stored.target_status === sent.target_status;
}

export function createAvailabilityStore(deps: {
  currentUserId(): Promise<string | null>;
  open?: (name: string) => Promise<IDBPDatabase>;
  now?: () => number;
}) {
  const open = deps.open ?? openAvailabilityDatabase;
  const now = deps.now ?? Date.now;
  let failedBursts = 0;
  let inFlight = 0;
  let burstSucceeded = false;
  let burstError: unknown = null;
  let givenUp: { error: unknown } | null = null;

  function endOfBurst(): void {
    if (burstSucceeded) failedBursts = 0;
    else if (burstError !== null) {
      failedBursts += 1;
      if (failedBursts >= FAILED_BURSTS_TO_GIVE_UP) {
        givenUp = { error: burstError };
        console.error(
          "[offlineQueue] giving up on IndexedDB for this page load; queued availability edits cannot be read or written until reload",
          burstError,
        );
      }
    }
    burstSucceeded = false;
    burstError = null;
  }

  async function connect(): Promise<IDBPDatabase> {
    if (givenUp !== null) {
      console.error("[offlineQueue] refusing an IndexedDB call, the store was declared dead earlier this page load", givenUp.error);
      throw givenUp.error;
    }
    const userId = await deps.currentUserId();
    if (userId === null) throw new Error("Sign in to keep availability edits offline.");
    inFlight += 1;
    try {
      const db = await open(availabilityDatabaseName(userId));
      burstSucceeded = true;
      return db;
    } catch (error) {
      const reason = error ?? new DOMException("IndexedDB open failed", "UnknownError");
      console.error("[offlineQueue] IndexedDB open failed", reason);
      burstError = reason;
      throw reason;
    } finally {
      inFlight -= 1;
      if (inFlight === 0) endOfBurst();
    }
  }

  async function withStore<T>(work: (store: Store) => Promise<T>): Promise<T> {
    const db = await connect();
    try {
      const tx = db.transaction(AVAILABILITY_STORE, "readwrite");
      const result = await work(tx.store);
      await tx.done;
      return result;
    } finally {
      db.close();
    }
  }

  const listAll = () => withStore(async (store) => (await store.getAll()) as QueuedAvailabilityWrite[]);

  return {
    isAvailabilityQueueDisabled: () => givenUp !== null,
    enqueueAvailability: (record: Omit<QueuedAvailabilityWrite, "key" | "ts" | "retryCount">) =>
      withStore(async (store) => {
        const key = availabilityQueueKey(record.type, record.project_id, record.person_id, record.shoot_day_id);
        const queued: QueuedAvailabilityWrite = { ...record, key, ts: now(), retryCount: 0 };
        await store.put(queued);
        return queued;
      }),
    listQueuedAvailability: listAll,
    queuedAvailabilityFor: async (type: AvailabilityType, projectId: string) =>
      (await listAll()).filter((record) => record.type === type && record.project_id === projectId),
    // Removes the record only while it is still the edit that was sent; a newer edit of the cell stays.
    removeQueuedAvailability: (sent: QueuedAvailabilityWrite) =>
      withStore(async (store) => {
        if (!sameSent((await store.get(sent.key)) as QueuedAvailabilityWrite | undefined, sent)) return false;
        await store.delete(sent.key);
        return true;
      }),
    // Counts a failed try of each sent record that is still the one stored, and spaces its next try.
    bumpAvailabilityRetries: (sent: readonly QueuedAvailabilityWrite[]) =>
      sent.length === 0
        ? Promise.resolve([])
        : withStore(async (store) => {
            const bumped: QueuedAvailabilityWrite[] = [];
            for (const record of sent) {
              const stored = (await store.get(record.key)) as QueuedAvailabilityWrite | undefined;
              if (stored === undefined || !sameSent(stored, record)) continue;
              const retryCount = stored.retryCount + 1;
              const next = { ...stored, retryCount, nextAttemptAt: now() + retryDelayMs(retryCount) };
              await store.put(next);
              bumped.push(next);
            }
            return bumped;
          }),
  };
}

export type AvailabilityStore = ReturnType<typeof createAvailabilityStore>;
