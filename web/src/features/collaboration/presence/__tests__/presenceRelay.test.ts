import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import * as encoding from "lib0/encoding";
import { toBase64 } from "lib0/buffer";
import { applyAwarenessUpdate, Awareness } from "y-protocols/awareness";
import * as Y from "yjs";

import type { PresenceSession } from "../model/presenceSession";
import { presenceRelay, type RelayStatus, type RosterView } from "../relay/presenceRelay";
import { AWARENESS_EVENT, HELLO_EVENT } from "../relay/relayChannel";
import { fakeRelayBus, type FakeRelayChannel } from "./fakeRelayBus";

const TOPIC = `docpresence:${"ab".repeat(32)}`;
const token = (n: number) => n.toString(16).padStart(32, "0");
const PEER = token(0xbeef);

function session(sessionToken: string, name = "Ann", color = "#123456"): PresenceSession {
  return { sessionToken, id: `member:${name}`, name, username: null, color, avatarUrl: null, kind: "member", joinedAt: 1, canEdit: true };
}

function rosterOf(...sessions: PresenceSession[]) {
  const map = new Map(sessions.map((entry) => [entry.sessionToken, entry]));
  const view = { get: (t: string) => map.get(t) ?? null, refresh: vi.fn<() => void>() } satisfies RosterView;
  return { map, view };
}

const awarenesses: Awareness[] = [];
function editorAwareness(): Awareness {
  const doc = new Y.Doc();
  doc.getXmlFragment("prosemirror");
  const awareness = new Awareness(doc);
  awarenesses.push(awareness);
  return awareness;
}

const position = { type: null, tname: "prosemirror", item: { client: 7, clock: 3 }, assoc: 0 };
const cursor = { anchor: position, head: { ...position, assoc: -1 } };

function frameOf(states: unknown[]): string {
  const encoder = encoding.createEncoder();
  encoding.writeVarUint(encoder, states.length);
  states.forEach((state, index) => {
    encoding.writeVarUint(encoder, 1000 + index);
    encoding.writeVarUint(encoder, 1);
    encoding.writeVarString(encoder, JSON.stringify(state));
  });
  return toBase64(encoding.toUint8Array(encoder));
}

function remoteStates(awareness: Awareness): Record<string, unknown>[] {
  return [...awareness.getStates()].filter(([id]) => id !== awareness.clientID).map(([, state]) => state);
}

function join(
  bus: ReturnType<typeof fakeRelayBus>,
  client: ReturnType<ReturnType<typeof fakeRelayBus>["client"]>,
  view: RosterView,
  own: string | null,
) {
  const awareness = editorAwareness();
  const statuses: RelayStatus[] = [];
  const sessions: string[][] = [];
  const member = presenceRelay(
    TOPIC,
    awareness,
    (status) => statuses.push(status),
    (tokens) => sessions.push(tokens),
    view,
    own,
    client,
  );
  return { awareness, member, statuses, sessions, client, channel: () => client.channels.at(-1) as FakeRelayChannel, bus };
}

/** One page with a member holding token(1), joined, and a server-side peer present as PEER. */
function pageWithPeer(peerKnown = true) {
  const bus = fakeRelayBus();
  // token(9) is a roster session that is not present in the channel.
  const roster = rosterOf(session(token(1), "Me"), session(token(9)), ...(peerKnown ? [session(PEER, "Pat", "#00ff00")] : []));
  const page = join(bus, bus.client(), roster.view, token(1));
  bus.connectAll();
  bus.setPresence(TOPIC, "peer", [PEER]);
  const send = (update: unknown, sessionValue: unknown = PEER, sender: unknown = "peer") =>
    bus.inject(TOPIC, AWARENESS_EVENT, { update, session: sessionValue, sender });
  return { ...page, roster, send };
}

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  for (const awareness of awarenesses.splice(0)) awareness.destroy();
  vi.useRealTimers();
});

describe("presence relay", () => {
  it("relays a cursor between two pages under the roster's name and colour", () => {
    const bus = fakeRelayBus();
    const roster = rosterOf(session(token(1), "Ann", "#111111"), session(token(2), "Ben", "#222222"));
    const a = join(bus, bus.client(), roster.view, token(1));
    const b = join(bus, bus.client(), roster.view, token(2));
    expect(a.statuses).toEqual(["connecting"]);
    bus.connectAll();
    expect(a.statuses).toEqual(["connecting", "connected"]);
    vi.advanceTimersByTime(400);

    b.awareness.setLocalState({ cursor, user: { name: "Mallory", color: "#ff0000" }, rkSession: token(2) });

    expect(remoteStates(a.awareness)).toEqual([{ cursor, user: { name: "Ben", color: "#222222" } }]);
    expect(a.sessions.at(-1)?.sort()).toEqual([token(1), token(2)]);
  });

  it("tracks the members' tokens 400 ms after the last change, and only when they changed", () => {
    const bus = fakeRelayBus();
    const roster = rosterOf();
    const page = join(bus, bus.client(), roster.view, null);
    bus.connectAll();
    vi.advanceTimersByTime(400);
    expect(page.channel().tracks).toEqual([]);

    page.member.setSession(token(1));
    vi.advanceTimersByTime(300);
    page.member.setSession(token(2));
    vi.advanceTimersByTime(399);
    expect(page.channel().tracks).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(page.channel().tracks).toEqual([{ sessions: [token(2)] }]);

    const second = join(bus, page.client, roster.view, null);
    second.member.destroy();
    vi.advanceTimersByTime(1000);
    expect(page.channel().tracks).toHaveLength(1);
    page.member.setSession(token(3));
    vi.advanceTimersByTime(400);
    expect(page.channel().tracks.at(-1)).toEqual({ sessions: [token(3)] });
  });

  it("asks for the roster on an unknown session, drops its frame, and applies the next after the refresh", () => {
    const page = pageWithPeer(false);
    expect(page.roster.view.refresh).not.toHaveBeenCalled();
    vi.advanceTimersByTime(0);
    expect(page.roster.view.refresh).toHaveBeenCalledTimes(1);

    page.send(frameOf([{ cursor }]));
    expect(remoteStates(page.awareness)).toEqual([]);

    page.roster.map.set(PEER, session(PEER, "Pat", "#00ff00"));
    page.member.resync();
    page.send(frameOf([{ cursor }]));
    expect(remoteStates(page.awareness)).toEqual([{ cursor, user: { name: "Pat", color: "#00ff00" } }]);
  });

  const overlong = frameOf([{ cursor, padding: "x".repeat(75_000) }]);
  const badPosition = (change: Record<string, unknown>) => ({ cursor: { anchor: { ...position, ...change }, head: position } });
  it.each([
    ["text that is not Base64", "@@not*base64@@", PEER, "peer"],
    ["Base64 with stray characters", `${frameOf([{ cursor }])}!`, PEER, "peer"],
    ["a frame over 96 KiB", overlong, PEER, "peer"],
    ["a frame of 33 entries", frameOf(Array.from({ length: 33 }, () => ({ cursor }))), PEER, "peer"],
    ["a truncated frame", frameOf([{ cursor }]).slice(0, 12), PEER, "peer"],
    ["a session not present in the channel", frameOf([{ cursor }]), token(9), "peer"],
    ["a session that is not a token", frameOf([{ cursor }]), "not-a-token", "peer"],
    ["our own sender", frameOf([{ cursor }]), PEER, "self"],
    ["a cursor in a type the document lacks", frameOf([badPosition({ tname: "other" })]), PEER, "peer"],
    ["a cursor with a negative clock", frameOf([badPosition({ item: { client: 1, clock: -1 } })]), PEER, "peer"],
    ["a cursor with a text assoc", frameOf([badPosition({ assoc: "left" })]), PEER, "peer"],
    ["a cursor without a head", frameOf([{ cursor: { anchor: position } }]), PEER, "peer"],
    ["a state without a cursor", frameOf([{ user: { name: "Pat" } }]), PEER, "peer"],
  ])("drops %s", (_case, update, sessionValue, sender) => {
    const page = pageWithPeer();
    const ownSender = page.channel().key;
    page.send(update, sessionValue, sender === "self" ? ownSender : sender);
    expect(remoteStates(page.awareness)).toEqual([]);
  });

  it("keeps the valid entries of a frame and the earlier cursor when a later entry has none", () => {
    const page = pageWithPeer();
    page.send(frameOf([{ cursor }, { user: {} }]));
    page.send(frameOf([null]));
    expect(remoteStates(page.awareness)).toEqual([{ cursor, user: { name: "Pat", color: "#00ff00" } }]);
  });

  it("removes a relayed cursor from every member when its session leaves the presence", () => {
    const page = pageWithPeer();
    const roster = page.roster.view;
    const second = join(page.bus, page.client, roster, token(3));
    page.send(frameOf([{ cursor }]));
    expect(remoteStates(page.awareness)).toHaveLength(1);
    expect(remoteStates(second.awareness)).toHaveLength(1);

    page.bus.setPresence(TOPIC, "peer", null);

    expect(remoteStates(page.awareness)).toEqual([]);
    expect(remoteStates(second.awareness)).toEqual([]);
  });

  it("does not relay a session whose own state reaches the member through the CRDT room", () => {
    const page = pageWithPeer();
    page.send(frameOf([{ cursor }]));
    const direct = { cursor, user: { name: "Pat" }, rkSession: PEER };
    const encoder = encoding.createEncoder();
    encoding.writeVarUint(encoder, 1);
    encoding.writeVarUint(encoder, 555);
    encoding.writeVarUint(encoder, 1);
    encoding.writeVarString(encoder, JSON.stringify(direct));
    applyAwarenessUpdate(page.awareness, encoding.toUint8Array(encoder), "remote");
    expect(remoteStates(page.awareness)).toHaveLength(2);

    page.send(frameOf([{ cursor }]));
    expect(remoteStates(page.awareness)).toEqual([direct]);
    const later = join(page.bus, page.client, page.roster.view, null);
    expect(remoteStates(later.awareness)).toHaveLength(1);
  });

  it("relays at most 256 remote sessions in one room", () => {
    const bus = fakeRelayBus();
    const tokens = Array.from({ length: 257 }, (_, i) => token(0x1000 + i));
    const roster = rosterOf(session(token(1)), ...tokens.map((t) => session(t)));
    const page = join(bus, bus.client(), roster.view, token(1));
    bus.connectAll();
    // Sixteen sessions a presence entry, so every one of them is read.
    for (let i = 0; i < tokens.length; i += 16) bus.setPresence(TOPIC, `peer-${i}`, tokens.slice(i, i + 16));
    for (const t of tokens) bus.inject(TOPIC, AWARENESS_EVENT, { update: frameOf([{ cursor }]), session: t, sender: "peer" });

    expect(remoteStates(page.awareness)).toHaveLength(256);
    expect(page.sessions.at(-1)).toContain(tokens[256]);
  });

  it("answers hellos with its frame at most once a second", () => {
    const page = pageWithPeer();
    const frames = () => page.channel().sent.filter((message) => message.event === AWARENESS_EVENT).length;
    const afterJoin = frames();
    expect(page.channel().sent.filter((message) => message.event === HELLO_EVENT)).toHaveLength(1);

    page.bus.inject(TOPIC, HELLO_EVENT, { sender: "peer" });
    vi.advanceTimersByTime(999);
    page.bus.inject(TOPIC, HELLO_EVENT, { sender: "peer" });
    expect(frames()).toBe(afterJoin + 1);
    vi.advanceTimersByTime(1);
    page.bus.inject(TOPIC, HELLO_EVENT, { sender: "peer" });
    expect(frames()).toBe(afterJoin + 2);
  });

  it("loses the presence on a channel error and comes back on the next subscription", () => {
    const page = pageWithPeer();
    page.send(frameOf([{ cursor }]));
    page.bus.fail(page.channel());
    expect(page.statuses.at(-1)).toBe("disconnected");
    expect(page.sessions.at(-1)).toEqual([]);
    expect(remoteStates(page.awareness)).toHaveLength(1);

    page.bus.connect(page.channel());
    expect(page.statuses.at(-1)).toBe("connected");
    expect(page.sessions.at(-1)).toContain(PEER);
  });

  it("gives a member that joins a joined room the relayed cursors", () => {
    const page = pageWithPeer();
    page.send(frameOf([{ cursor }]));
    const later = join(page.bus, page.client, page.roster.view, null);
    expect(later.statuses).toEqual(["connected"]);
    expect(remoteStates(later.awareness)).toEqual([{ cursor, user: { name: "Pat", color: "#00ff00" } }]);
  });

  it("closes the room 250 ms after its last member, and reuses it when a member joins first", async () => {
    const page = pageWithPeer();
    const client = page.client;
    const channel = page.channel();
    page.member.destroy();
    vi.advanceTimersByTime(249);
    const again = join(page.bus, client, page.roster.view, token(1));
    vi.advanceTimersByTime(1000);
    expect(channel.removed).toBe(false);
    expect(client.channels).toEqual([channel]);

    again.member.destroy();
    vi.advanceTimersByTime(249);
    expect(channel.removed).toBe(false);
    vi.advanceTimersByTime(1);
    expect(channel.removed).toBe(true);

    const next = join(page.bus, client, page.roster.view, token(1));
    await vi.advanceTimersByTimeAsync(0);
    expect(client.channels).toHaveLength(2);
    expect(next.channel()).not.toBe(channel);
  });

  it("removes the member's own awareness state on destroy and on a real page unload only", () => {
    const page = pageWithPeer();
    page.awareness.setLocalState({ rkSession: token(1) });
    window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: true }));
    expect(page.awareness.getLocalState()).not.toBeNull();
    window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false }));
    expect(page.awareness.getLocalState()).toBeNull();

    const kept = join(page.bus, page.client, page.roster.view, token(1));
    kept.awareness.setLocalState({ rkSession: token(1) });
    kept.member.destroy({ keepLocalState: true });
    expect(kept.awareness.getLocalState()).toEqual({ rkSession: token(1) });
    const removed = join(page.bus, page.client, page.roster.view, token(1));
    removed.member.destroy();
    expect(removed.awareness.getLocalState()).toBeNull();
  });
});
