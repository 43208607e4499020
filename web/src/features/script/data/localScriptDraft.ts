// The browser's copy of the last text this browser saved or loaded for a project's own script, in
// the database "reelmark-script-v1". Nothing here ever throws: without a working database a
// write does nothing and a read gives null.
import { openDB, type IDBPDatabase } from "idb";

export const SCRIPT_DRAFT_DATABASE = "reelmark-script-v1";
const STORE = "scripts";

export interface LocalScriptDraft {
  projectId: string;
  content: string;
  savedAt: number;
}

// One open per page life, shared; a failed open is forgotten so that the next call tries again.
let opening: Promise<IDBPDatabase> | null = null;

function database(): Promise<IDBPDatabase> {
  if (!opening) {
    opening = openDB(SCRIPT_DRAFT_DATABASE, 1, {
      upgrade(db) {
        if (!db.objectStoreNames.contains(STORE)) db.createObjectStore(STORE, { keyPath: "projectId" });
      },
    });
    opening.catch(() => {
      opening = null;
    });
  }
  return opening;
}

export async function writeLocalScriptDraft(projectId: string, content: string): Promise<void> {
  try {
    const db = await database();
    const tx = db.transaction(STORE, "readwrite");
    await tx.store.put({ projectId, content, savedAt: Date.now() } satisfies LocalScriptDraft);
    await tx.done;
  } catch {
    // No draft copy this time; the save itself goes on.
  }
}

export async function readLocalScriptDraft(projectId: string): Promise<string | null> {
  try {
    const db = await database();
    const record = (await db.get(STORE, projectId)) as LocalScriptDraft | undefined;
    return typeof record?.content === "string" ? record.content : null;
  } catch {
    return null;
  }
}
