import { afterEach, describe, expect, it, vi } from "vitest";
import * as Y from "yjs";
import { bytesToBase64 } from "../base64";
import { DocStatePersistence } from "../DocStatePersistence";
import { guardEmptyPersistence } from "../guardEmptyPersistence";
import { FakeStateTable, hidePage, settle, showPage } from "./fakeBackend";

const ROOM = "script:00000000-0000-4000-8000-000000000002";
const TABLE = "script_yjs_states";

afterEach(() => {
  showPage();
  vi.useRealTimers();
});

function stateOf(text: string): string {
  const doc = new Y.Doc();
  doc.getText("body").insert(0, text);
  return bytesToBase64(Y.encodeStateAsUpdate(doc));
}

function open(table: FakeStateTable, doc = new Y.Doc()) {
  const persistence = new DocStatePersistence(ROOM, doc, table.client(), { table: TABLE, storeOutlivingPage: table.storeOutlivingPage });
  guardEmptyPersistence(persistence, doc);
  const events: string[] = [];
  persistence.on("synced", () => events.push("synced"));
  persistence.on("error", (error) => events.push(error.message));
  return { doc, persistence, events };
}

const storedText = (table: FakeStateTable) => {
  const doc = new Y.Doc();
  for (const row of table.rows)
    Y.applyUpdate(
      doc,
      Uint8Array.from(atob(row.state), (c) => c.charCodeAt(0)),
    );
  return doc.getText("body").toString();
};

describe("DocStatePersistence", () => {
  it("opens a new room without error, stores nothing empty, and stores the first edit a second later", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const { doc, persistence, events } = open(table);
    await settle();
    expect(events).toEqual(["synced"]);
    expect(persistence.synced).toBe(true);
    expect(table.stores).toEqual([]);

    doc.getText("body").insert(0, "FADE IN:");
    await vi.advanceTimersByTimeAsync(999);
    expect(table.stores).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(table.stores).toHaveLength(1);
    expect(storedText(table)).toBe("FADE IN:");
  });

  it("never writes an empty state after a failed load", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    table.seed(ROOM, stateOf("The stored screenplay."));
    table.loadError = "network request failed";
    const { doc, persistence, events } = open(table);
    await settle();
    expect(events).toEqual(["Failed to fetch persisted state: network request failed", "synced"]);

    await persistence.storeState();
    await vi.advanceTimersByTimeAsync(2000);
    expect(table.stores).toEqual([]);

    // Real content is stored, beside the rows it could not load.
    doc.getText("body").insert(0, "typed offline");
    await vi.advanceTimersByTimeAsync(1000);
    expect(table.stores.map((store) => store.p_replaces)).toEqual([[]]);
    expect(table.rows).toHaveLength(2);
  });

  it("merges every stored row and lists the rows each store replaces", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const first = table.seed(ROOM, stateOf("INT. GARAGE - NIGHT"));
    const second = table.seed(ROOM, stateOf("FADE IN:"));
    table.seed("script:00000000-0000-4000-8000-000000000009", stateOf("another room"));
    const { doc } = open(table);
    await settle();
    expect(doc.getText("body").toString()).toContain("INT. GARAGE - NIGHT");
    expect(doc.getText("body").toString()).toContain("FADE IN:");
    expect(table.stores.map((store) => store.p_replaces)).toEqual([[first, second]]);
    const merged = table.rows.find((row) => row.room === ROOM)?.seq;

    doc.getText("body").insert(0, "1. ");
    await vi.advanceTimersByTimeAsync(1000);
    expect(table.stores.map((store) => store.p_replaces)).toEqual([[first, second], [merged]]);
    expect(table.rows.filter((row) => row.room === ROOM)).toHaveLength(1);
    expect(table.rows).toHaveLength(2);
  });

  it.each([
    ["destroy", (persistence: DocStatePersistence) => persistence.destroy()],
    ["the document's destruction", (persistence: DocStatePersistence) => persistence.doc.destroy()],
  ])("%s stores a change still waiting for its store", async (_case, end) => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const { doc, persistence } = open(table);
    await settle();
    doc.getText("body").insert(0, "last line");
    end(persistence);
    await settle();
    expect(persistence.destroyed).toBe(true);
    expect(storedText(table)).toBe("last line");
    doc.getText("body").insert(0, "after the end ");
    await vi.advanceTimersByTimeAsync(5000);
    expect(table.stores.length + table.outlivingStores.length).toBe(1);
  });

  it.each([
    ["the page is hidden", hidePage],
    ["the page is left", () => window.dispatchEvent(new Event("pagehide"))],
  ])("when %s, the change since the last store goes out at once as one small update", async (_case, leave) => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const { doc } = open(table);
    await settle();
    doc.getText("body").insert(0, "INT. HARBOUR - NIGHT. ".repeat(50));
    await vi.advanceTimersByTimeAsync(1000);
    expect(table.stores).toHaveLength(1);

    doc.getText("body").insert(doc.getText("body").length, "Rain.");
    leave();
    await settle();
    expect(table.outlivingStores).toHaveLength(1);
    const [leaving] = table.outlivingStores;
    expect(leaving?.update.length).toBeLessThan((table.stores[0]?.p_state.length ?? 0) / 10);
    expect(storedText(table)).toBe(`${"INT. HARBOUR - NIGHT. ".repeat(50)}Rain.`);
    // Hidden and then left: the same change goes once.
    window.dispatchEvent(new Event("pagehide"));
    expect(table.outlivingStores).toHaveLength(1);
  });

  it("merges the leaving update away with the next store while the page lives on", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const { doc } = open(table);
    await settle();
    doc.getText("body").insert(0, "FADE IN:");
    await vi.advanceTimersByTimeAsync(1000);
    doc.getText("body").insert(8, " EXT. PIER");
    hidePage();
    await settle();
    expect(table.rows).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(1000);
    expect(table.rows).toHaveLength(1);
    expect(storedText(table)).toBe("FADE IN: EXT. PIER");
  });

  it("stores the ordinary way at once when the update cannot outlive the page, and sends nothing unchanged", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const { doc } = open(table);
    await settle();
    doc.getText("body").insert(0, "stored");
    await vi.advanceTimersByTimeAsync(1000);
    hidePage();
    await settle();
    expect(table.outlivingStores).toEqual([]);
    expect(table.stores).toHaveLength(1);

    table.outlivingRefused = true;
    doc.getText("body").insert(0, "too large ");
    window.dispatchEvent(new Event("pagehide"));
    await settle();
    expect(table.stores).toHaveLength(2);
    expect(storedText(table)).toBe("too large stored");
  });

  it("reports a failed store and tries again with the same rows on the next change", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    const seq = table.seed(ROOM, stateOf("kept"));
    table.storeError = "permission denied";
    const { doc, events } = open(table);
    await settle();
    doc.getText("body").insert(0, "new ");
    await vi.advanceTimersByTimeAsync(1000);
    expect(events).toEqual(["Failed to persist state: permission denied", "synced", "Failed to persist state: permission denied"]);
    table.storeError = null;
    doc.getText("body").insert(0, "again ");
    await vi.advanceTimersByTimeAsync(1000);
    expect(table.stores.map((store) => store.p_replaces)).toEqual([[seq], [seq], [seq]]);
    expect(storedText(table)).toBe("again new kept");
  });

  it("clearData deletes the room's rows after the last store", async () => {
    vi.useFakeTimers();
    const table = new FakeStateTable(TABLE);
    table.seed(ROOM, stateOf("gone soon"));
    const { doc, persistence } = open(table);
    await settle();
    doc.getText("body").insert(0, "edit ");
    await persistence.clearData();
    expect(table.rows).toEqual([]);
    expect(persistence.destroyed).toBe(true);
  });
});
