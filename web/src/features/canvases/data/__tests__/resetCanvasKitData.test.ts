import { describe, expect, it, vi } from "vitest";

import { resetCanvasKitData } from "../resetCanvasKitData";

function memoryStorage(entries: Record<string, string>) {
  const map = new Map(Object.entries(entries));
  return {
    get length() {
      return map.size;
    },
    key: (index: number) => [...map.keys()][index] ?? null,
    getItem: (key: string) => map.get(key) ?? null,
    removeItem: (key: string) => void map.delete(key),
    keys: () => [...map.keys()],
  };
}

describe("resetCanvasKitData", () => {
  it("clears the kit's databases and entries and keeps the page's session and preferences", async () => {
    const local = memoryStorage({
      "sb-local-auth-token": "{session}",
      "reelmark-canvas-snapping": "0",
      reelmark_guest_name: "Gaffer",
      TLDRAW_DB_NAME_INDEX_v2: JSON.stringify(["TLDRAW_DOCUMENT_v2board", "TLDRAW_DOCUMENT_v2other"]),
      TLDRAW_USER_DATA_v3: "{}",
    });
    const session = memoryStorage({ TLDRAW_INSTANCE_STATE_V1_: "{}", TLDRAW_TAB_ID_v2: "t", "reelmark.tab": "x" });
    const deleted: string[] = [];
    const databases = {
      deleteDatabase: vi.fn((name: string) => {
        deleted.push(name);
        const request = {} as IDBOpenDBRequest;
        queueMicrotask(() => request.onsuccess?.({} as Event));
        return request;
      }),
    } as unknown as IDBFactory;

    await resetCanvasKitData(local, session, databases);

    expect(deleted).toEqual(["TLDRAW_DOCUMENT_v2board", "TLDRAW_DOCUMENT_v2other"]);
    expect(local.keys()).toEqual(["sb-local-auth-token", "reelmark-canvas-snapping", "reelmark_guest_name"]);
    expect(session.keys()).toEqual(["reelmark.tab"]);
  });

  it("clears the entries even when the database index cannot be read", async () => {
    const local = memoryStorage({ TLDRAW_DB_NAME_INDEX_v2: "{not json", keep: "1" });
    await resetCanvasKitData(local, memoryStorage({}), undefined);
    expect(local.keys()).toEqual(["keep"]);
  });
});
