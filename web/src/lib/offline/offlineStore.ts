// The small key-value layer over the signed-in user's offline database. Each user has a database
// of their own, so one user's cached data and queued writes are never read, shown or replayed for
// another user of the same browser.
import { openDB, type IDBPDatabase } from "idb";

export const OFFLINE_STORES = ["offline_cache", "offline_write_queue", "offline_write_deadletter"] as const;
export type OfflineStoreName = (typeof OFFLINE_STORES)[number];

export function offlineDatabaseName(userId: string): string {
  return `reelmark:${userId}`;
}

const databases = new Map<string, Promise<IDBPDatabase>>();

function database(userId: string): Promise<IDBPDatabase> {
  const name = offlineDatabaseName(userId);
  let opening = databases.get(name);
  if (opening === undefined) {
    opening = openDB(name, 1, {
      upgrade(db) {
        for (const store of OFFLINE_STORES) if (!db.objectStoreNames.contains(store)) db.createObjectStore(store);
      },
      // Another tab upgrading or deleting the database: let it, and open afresh next time.
      blocking() {
        void opening?.then((db) => db.close());
        databases.delete(name);
      },
      terminated() {
        databases.delete(name);
      },
    });
    opening.catch(() => databases.delete(name));
    databases.set(name, opening);
  }
  return opening;
}

export interface OfflineKeyValue {
  get<T>(key: string): Promise<T | undefined>;
  set(key: string, value: unknown): Promise<void>;
  remove(key: string): Promise<void>;
  keys(): Promise<string[]>;
  // Replaces (or, with undefined, removes) the value under key only when `expected` holds for the
  // value stored now, in one transaction; answers whether it did.
  replaceIf<T>(key: string, expected: (current: T | undefined) => boolean, next: unknown): Promise<boolean>;
}

export function offlineStore(userId: string, store: OfflineStoreName): OfflineKeyValue {
  return {
    async get<T>(key: string) {
      return (await (await database(userId)).get(store, key)) as T | undefined;
    },
    async set(key, value) {
      await (await database(userId)).put(store, value, key);
    },
    async remove(key) {
      await (await database(userId)).delete(store, key);
    },
    async keys() {
      return ((await (await database(userId)).getAllKeys(store)) as IDBValidKey[]).map(String);
    },
    async replaceIf<T>(key: string, expected: (current: T | undefined) => boolean, next: unknown) {
      const tx = (await database(userId)).transaction(store, "readwrite");
      const current = (await tx.store.get(key)) as T | undefined;
      const holds = expected(current);
      if (holds) {
        if (next === undefined) await tx.store.delete(key);
        else await tx.store.put(next, key);
      }
      await tx.done;
      return holds;
    },
  };
}
