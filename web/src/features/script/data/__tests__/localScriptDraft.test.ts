import "fake-indexeddb/auto";
import { expect, it } from "vitest";

import { readLocalScriptDraft, writeLocalScriptDraft } from "../localScriptDraft";

it("does nothing and reads null without IndexedDB, then works once it opens", async () => {
  const factory = globalThis.indexedDB;
  Reflect.deleteProperty(globalThis, "indexedDB");
  await expect(writeLocalScriptDraft("p1", "INT. HOUSE")).resolves.toBeUndefined();
  await expect(readLocalScriptDraft("p1")).resolves.toBeNull();

  // The failed open was forgotten: the next call opens the database.
  Object.assign(globalThis, { indexedDB: factory });
  await writeLocalScriptDraft("p1", "INT. HOUSE");
  await writeLocalScriptDraft("p1", "EXT. ROAD");
  await expect(readLocalScriptDraft("p1")).resolves.toBe("EXT. ROAD");
  await expect(readLocalScriptDraft("p2")).resolves.toBeNull();
});
