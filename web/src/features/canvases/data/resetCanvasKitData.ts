// "Reset data" on a crashed canvas clears what the canvas kit keeps in this browser, for every
// canvas: its browser databases and its local and session storage entries. The kit's own reset
// empties the whole of both storages, which would also sign the user out and drop the page's own
// preferences and guest identities, so only the kit's entries go.
const KIT_KEY = /^tldraw/i;
const DATABASE_INDEX_KEY = "TLDRAW_DB_NAME_INDEX_v2";

interface KitStorage {
  readonly length: number;
  key(index: number): string | null;
  getItem(key: string): string | null;
  removeItem(key: string): void;
}

function kitKeys(storage: KitStorage): string[] {
  const keys: string[] = [];
  for (let index = 0; index < storage.length; index++) {
    const key = storage.key(index);
    if (key && KIT_KEY.test(key)) keys.push(key);
  }
  return keys;
}

function databaseNames(storage: KitStorage): string[] {
  try {
    const names: unknown = JSON.parse(storage.getItem(DATABASE_INDEX_KEY) ?? "[]");
    return Array.isArray(names) ? names.filter((name): name is string => typeof name === "string") : [];
  } catch {
    return [];
  }
}

function deleteDatabase(factory: IDBFactory, name: string): Promise<void> {
  return new Promise((resolve) => {
    const request = factory.deleteDatabase(name);
    request.onsuccess = request.onerror = request.onblocked = () => resolve();
  });
}

export async function resetCanvasKitData(local: KitStorage, session: KitStorage, databases: IDBFactory | undefined): Promise<void> {
  const names = databaseNames(local);
  if (databases) await Promise.all(names.map((name) => deleteDatabase(databases, name)));
  for (const storage of [local, session]) for (const key of kitKeys(storage)) storage.removeItem(key);
}
