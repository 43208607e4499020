import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import * as Y from "yjs";
import { RealtimeDocProvider, STATE_VECTOR_EVENT, UPDATE_EVENT, type ProviderOptions } from "../RealtimeDocProvider";
import { sealProviderOutbound } from "../sealProviderOutbound";
import { FakeBus, FakeRealtimeClient, hidePage, settle, showPage } from "./fakeBackend";

const ROOM = "richdoc:00000000-0000-4000-8000-000000000001";

let bus: FakeBus;
const providers: RealtimeDocProvider[] = [];

beforeEach(() => {
  bus = new FakeBus();
});

afterEach(() => {
  for (const provider of providers.splice(0)) provider.destroy();
  showPage();
  vi.useRealTimers();
});

function peer(name: string, doc = new Y.Doc(), options: ProviderOptions = {}) {
  const client = new FakeRealtimeClient(bus, name);
  const provider = new RealtimeDocProvider(ROOM, doc, client.asClient(), options);
  providers.push(provider);
  return { client, doc, provider, text: () => doc.getText("body").toString() };
}

function docWith(text: string): Y.Doc {
  const doc = new Y.Doc();
  if (text) doc.getText("body").insert(0, text);
  return doc;
}

function copyOf(source: Y.Doc): Y.Doc {
  const doc = new Y.Doc();
  Y.applyUpdate(doc, Y.encodeStateAsUpdate(source));
  return doc;
}

const typeAtEnd = (doc: Y.Doc, text: string) => doc.getText("body").insert(doc.getText("body").length, text);

describe("the state-vector handshake", () => {
  const garage = docWith("INT. GARAGE - NIGHT");
  it.each([
    ["different content", () => docWith("FADE IN:"), ["a", "b"]],
    ["one side empty", () => new Y.Doc(), ["a"]],
    ["equal content", () => copyOf(garage), []],
  ] as const)("%s: peers converge and send only what the other lacks", async (_case, makeB, senders) => {
    const a = peer("a", copyOf(garage));
    await settle();
    const b = peer("b", makeB());
    await settle();

    expect(b.text()).toBe(a.text());
    expect(a.text()).toContain("INT. GARAGE - NIGHT");
    const updateSenders = new Set(bus.sent.filter((message) => message.event === UPDATE_EVENT).map((message) => message.from));
    expect([...updateSenders].sort()).toEqual(senders);
    // Each sends its state vector on connect and once more in answer to the other.
    expect(bus.sentBy("a", STATE_VECTOR_EVENT)).toHaveLength(2);
    expect(bus.sentBy("b", STATE_VECTOR_EVENT)).toHaveLength(2);
  });

  it("reports a remote update that does not apply and goes on", async () => {
    const a = peer("a");
    await settle();
    const errors: string[] = [];
    a.provider.on("error", (error) => errors.push(error.message));
    const intruder = new FakeRealtimeClient(bus, "intruder").channel(ROOM);
    intruder.subscribe(() => undefined);
    await settle();
    void intruder.send({ type: "broadcast", event: UPDATE_EVENT, payload: { update: "AQID", user: { id: "x" } } });
    void intruder.send({ type: "broadcast", event: STATE_VECTOR_EVENT, payload: { stateVector: "!!", user: { id: "x" } } });
    expect(errors).toEqual(["Failed to apply remote update", "Failed to handle state vector"]);
    typeAtEnd(a.doc, "still typing");
    expect(bus.sentBy("a", UPDATE_EVENT)).toHaveLength(1);
  });

  it("sends an update the room did not take again with the next edit", async () => {
    const [a, b] = [peer("a"), peer("b")];
    await settle();
    a.client.failingSends = 1;
    typeAtEnd(a.doc, "INT. ");
    await settle();
    expect(b.text()).toBe("");
    typeAtEnd(a.doc, "BARN");
    await settle();
    expect(b.text()).toBe("INT. BARN");
  });

  it("applies remote updates without sending them on", async () => {
    const [a, b, c] = [peer("a"), peer("b"), peer("c")];
    await settle();
    typeAtEnd(a.doc, "EXT. ROAD - DAY");
    expect([b.text(), c.text()]).toEqual(["EXT. ROAD - DAY", "EXT. ROAD - DAY"]);
    expect([...bus.sentBy("b", UPDATE_EVENT), ...bus.sentBy("c", UPDATE_EVENT)]).toEqual([]);
  });
});

describe("the throttle", () => {
  it("sends three quick edits as one merged update", async () => {
    vi.useFakeTimers();
    const a = peer("a", new Y.Doc(), { broadcastThrottleMs: 100 });
    const b = peer("b");
    await settle();
    const messages: Uint8Array[] = [];
    b.provider.on("message", (update) => messages.push(update));
    typeAtEnd(a.doc, "ONE ");
    vi.advanceTimersByTime(30);
    typeAtEnd(a.doc, "TWO ");
    vi.advanceTimersByTime(30);
    typeAtEnd(a.doc, "THREE");
    expect(b.text()).toBe("");
    vi.advanceTimersByTime(40);
    expect(bus.sentBy("a", UPDATE_EVENT)).toHaveLength(1);
    expect(messages).toHaveLength(1);
    expect(b.text()).toBe("ONE TWO THREE");
  });

  it("sends the edits still waiting when the provider is destroyed", async () => {
    vi.useFakeTimers();
    const a = peer("a", new Y.Doc(), { broadcastThrottleMs: 100 });
    const b = peer("b");
    await settle();
    typeAtEnd(a.doc, "last words");
    a.provider.destroy();
    expect(b.text()).toBe("last words");
    vi.advanceTimersByTime(200);
    expect(bus.sentBy("a", UPDATE_EVENT)).toHaveLength(1);
  });

  it("sends the edits still waiting as soon as the page is hidden", async () => {
    vi.useFakeTimers();
    const a = peer("a", new Y.Doc(), { broadcastThrottleMs: 100 });
    const b = peer("b");
    await settle();
    typeAtEnd(a.doc, "last words");
    hidePage();
    expect(b.text()).toBe("last words");
    vi.advanceTimersByTime(200);
    expect(bus.sentBy("a", UPDATE_EVENT)).toHaveLength(1);
  });
});

it("a sealed provider receives everything and sends no document change", async () => {
  vi.useFakeTimers();
  const editor = peer("editor", docWith("Scene one."));
  await settle();
  const viewer = peer("viewer", docWith("viewer's own text"), { broadcastThrottleMs: 100 });
  sealProviderOutbound(viewer.provider);
  await settle();
  typeAtEnd(viewer.doc, " typed");
  typeAtEnd(editor.doc, " Scene two.");
  vi.advanceTimersByTime(500);

  expect(bus.sentBy("viewer", UPDATE_EVENT)).toEqual([]);
  expect(bus.sentBy("viewer", STATE_VECTOR_EVENT)).not.toEqual([]);
  expect(editor.text()).toBe("Scene one. Scene two.");
  for (const part of ["Scene one.", " Scene two.", " typed"]) expect(viewer.text()).toContain(part);
});

describe("reconnecting", () => {
  it("retries after 1, 2, 4, 8, 16 and 30 s and repeats the handshake once back", async () => {
    vi.useFakeTimers();
    const a = peer("a", docWith("shared"));
    const b = peer("b");
    await settle();
    const statuses: string[] = [];
    const errors: string[] = [];
    b.provider.on("status", (status) => statuses.push(status));
    b.provider.on("error", (error) => errors.push(error.message));

    b.client.failingJoins = 6;
    const dropped = Date.now();
    b.client.channels[0]?.fail();
    typeAtEnd(a.doc, " (said while b was away)");
    typeAtEnd(b.doc, " (b offline)");
    await vi.advanceTimersByTimeAsync(61_000);

    const joins = [dropped, ...b.client.joinTimes.slice(1)];
    expect(joins.slice(1).map((time, index) => time - (joins[index] ?? 0))).toEqual([1000, 2000, 4000, 8000, 16000, 30000]);
    expect(b.provider.getStatus()).toBe("disconnected");
    expect(errors).toEqual(["Channel error", ...Array<string>(6).fill("join refused")]);
    const handshakesBefore = bus.sentBy("b", STATE_VECTOR_EVENT).length;

    await vi.advanceTimersByTimeAsync(30_000);
    expect(statuses).toEqual(["disconnected", "connected"]);
    expect(bus.sentBy("b", STATE_VECTOR_EVENT).length).toBeGreaterThan(handshakesBefore);
    expect(a.text()).toContain(" (b offline)");
    expect(a.text()).toContain(" (said while b was away)");
    expect(b.text()).toBe(a.text());
  });

  it.each([
    ["CHANNEL_ERROR", new Error("socket closed by server"), ["socket closed by server"]],
    ["CHANNEL_ERROR", undefined, ["Channel error"]],
    ["TIMED_OUT", undefined, ["Connection timed out"]],
    ["CLOSED", undefined, []],
  ])("a drop reported as %s (%s) gives errors %j, then a disconnect", async (status, error, messages) => {
    const b = peer("b");
    await settle();
    const events: string[] = [];
    b.provider.on("error", (reported) => events.push(reported.message));
    b.provider.on("disconnect", () => events.push("disconnect"));
    b.client.channels[0]?.fail(status, error);
    expect(events).toEqual([...messages, "disconnect"]);
    expect(b.provider.getStatus()).toBe("disconnected");
  });

  it("stops after the allowed attempts, and for good on destroy", async () => {
    vi.useFakeTimers();
    const b = peer("b", new Y.Doc(), { maxReconnectAttempts: 2 });
    const c = peer("c");
    await settle();
    for (const { client } of [b, c]) {
      client.failingJoins = 10;
      client.channels[0]?.fail();
    }
    c.provider.destroy();
    await vi.advanceTimersByTimeAsync(120_000);
    expect(b.client.joinTimes).toHaveLength(3);
    expect(c.client.joinTimes).toHaveLength(1);
  });
});

it("relays awareness states and removes the own state on destroy", async () => {
  const a = peer("a", new Y.Doc(), { awareness: true });
  const b = peer("b", new Y.Doc(), { awareness: true });
  await settle();
  a.provider.getAwareness()?.setLocalState({ user: { name: "Ann" } });
  expect(b.provider.getAwareness()?.getStates().get(a.doc.clientID)).toEqual({ user: { name: "Ann" } });

  a.provider.destroy();
  expect(b.provider.getAwareness()?.getStates().has(a.doc.clientID)).toBe(false);
});
