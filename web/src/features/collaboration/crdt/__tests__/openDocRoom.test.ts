import "fake-indexeddb/auto";
import { afterEach, expect, it, vi } from "vitest";
import * as Y from "yjs";
import { bytesToBase64 } from "../base64";
import { localCopyLoaded, openDocRoom, type DocRoom } from "../openDocRoom";
import { UPDATE_EVENT } from "../RealtimeDocProvider";
import { DOCUMENT_STATE_TABLE } from "../storedStates";
import { backendClient, FakeBus, FakeRealtimeClient, FakeStateTable, settle } from "./fakeBackend";

const rooms: DocRoom[] = [];

afterEach(() => {
  for (const room of rooms.splice(0)) room.destroy();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

// Each test has its own room, so no test finds another's local copy in the browser database.
function setUp(roomName: string) {
  const bus = new FakeBus();
  const table = new FakeStateTable(DOCUMENT_STATE_TABLE);
  const stored = new Y.Doc();
  stored.getText("body").insert(0, "Treatment, draft two.");
  table.seed(roomName, bytesToBase64(Y.encodeStateAsUpdate(stored)));
  const open = (name: string, canEdit: boolean) => {
    const realtime = new FakeRealtimeClient(bus, name);
    const room = openDocRoom({ room: roomName, client: backendClient(realtime, table), canEdit, persistenceTable: DOCUMENT_STATE_TABLE });
    rooms.push(room);
    return { realtime, room, text: () => room.doc.getText("body").toString() };
  };
  return { bus, table, open, topic: `realtime:${roomName}` };
}

it("an editor loads, relays and stores; a viewer reads the stored state and sends nothing", async () => {
  const { bus, table, open, topic } = setUp("richdoc:00000000-0000-4000-8000-000000000003");
  const editor = open("editor", true);
  const viewer = open("viewer", false);
  await vi.waitFor(() => expect(editor.room.persistence?.synced).toBe(true));
  await vi.waitFor(() => expect(viewer.text()).toBe("Treatment, draft two."));
  expect(editor.text()).toBe("Treatment, draft two.");
  expect(viewer.room.persistence).toBeNull();
  // Both joined the one channel the room's name gives on their client.
  expect(editor.realtime.channels.map((channel) => channel.topic)).toEqual([topic]);

  const storesBefore = table.stores.length;
  viewer.room.doc.getText("body").insert(0, "viewer scribble ");
  editor.room.doc.getText("body").insert(0, "1. ");
  await vi.waitFor(() => expect(viewer.text()).toContain("1. "));
  expect(viewer.text()).toContain("viewer scribble ");
  expect(editor.text()).toBe("1. Treatment, draft two.");
  expect(bus.sentBy("viewer", UPDATE_EVENT)).toEqual([]);
  await vi.waitFor(() => expect(table.stores.length).toBe(storesBefore + 1), { timeout: 3000 });
  expect(table.stores.at(-1)?.p_state).toBe(bytesToBase64(Y.encodeStateAsUpdate(editor.room.doc)));
});

it("stores once more 800 ms after the browser is back online, if it still is", async () => {
  // The browser database keeps its own (real) timers.
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  const { table, open } = setUp("richdoc:00000000-0000-4000-8000-000000000004");
  const editor = open("editor", true);
  await vi.waitFor(() => expect(editor.room.persistence?.synced).toBe(true));
  const online = vi.spyOn(navigator, "onLine", "get");
  const storesBefore = table.stores.length;

  for (const stillOnline of [false, true]) {
    online.mockReturnValue(stillOnline);
    window.dispatchEvent(new Event("online"));
    await vi.advanceTimersByTimeAsync(799);
    expect(table.stores.length).toBe(storesBefore);
    await vi.advanceTimersByTimeAsync(1);
    await settle();
  }
  expect(table.stores.length).toBe(storesBefore + 1);
});

it("counts the local copy as loaded when it has loaded or its database could not open, not before", async () => {
  const pending = new Promise<never>(() => undefined);
  const waiting = localCopyLoaded({ whenSynced: pending, _db: Promise.resolve({}) });
  const outcome = await Promise.race([waiting.then(() => "loaded"), settle().then(() => "waiting")]);
  expect(outcome).toBe("waiting");
  await expect(localCopyLoaded({ whenSynced: Promise.resolve({}), _db: Promise.resolve({}) })).resolves.toBeUndefined();
  await expect(localCopyLoaded({ whenSynced: pending, _db: Promise.reject(new Error("blocked")) })).resolves.toBeUndefined();
});
