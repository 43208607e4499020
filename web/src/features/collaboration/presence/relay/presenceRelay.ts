// The presence relay: carries text cursors between the audiences of one document (members and the
// guests of a share link) over a private "docpresence:<key>" channel. Guarantees:
// - One room per topic and page: every relay member of a topic shares one channel, and a room
//   being closed is gone before a new one of that topic opens.
// - Only what the backend vouches for is shown: a frame counts only when its session is present
//   in the channel and known to the roster, and it carries only a checked cursor; the name and
//   colour shown are the roster's, never the sender's.
// - Relayed entries live under local ids whose clocks only grow, so every awareness accepts them
//   in order; a session that leaves the channel's presence leaves every member's awareness.
// - A session whose own awareness state a member already has (through the CRDT room) is not
//   relayed to that member a second time.
// - Bounded work: 256 remote sessions a room, 32 entries and 96 KiB a frame, one track per 400 ms
//   and only on change, one hello reply a second, coalesced roster refreshes.
import { applyAwarenessUpdate, encodeAwarenessUpdate, removeAwarenessStates, type Awareness } from "y-protocols/awareness";

import { supabase } from "@/lib/backend/supabase";
import { AWARENESS_SESSION_FIELD } from "../model/awarenessSessions";
import { sessionTokenFrom, type PresenceSession } from "../model/presenceSession";
import { decodeFrame, encodeEntry, frameText, MAX_FRAME_TEXT } from "./awarenessFrame";
import { presentSessionTokens } from "./presentSessions";
import { AWARENESS_EVENT, HELLO_EVENT, relayClientOf, type RelayChannel, type RelayClient } from "./relayChannel";
import { relayedCursor, type RelayedCursor } from "./relayedCursor";
import { rosterRefreshScheduler, type RosterRefreshScheduler } from "./rosterRefreshScheduler";

export type RelayStatus = "connecting" | "connected" | "disconnected";

/** The roster as a relay member sees it: who a token is, and a way to ask for a fresh roster. */
export interface RosterView {
  get(token: string): PresenceSession | null;
  refresh(): void;
}

export interface PresenceRelayMember {
  setSession(token: string | null): void;
  /** Runs a synchronisation pass, e.g. after the roster changed. */
  resync(): void;
  /**
   * Leaves the room. The member's own awareness state is removed unless `keepLocalState` is set,
   * which callers use when the awareness lives on (only one of several topics went away).
   */
  destroy(options?: { keepLocalState?: boolean }): void;
}

export const MAX_REMOTE_SESSIONS = 256;
export const TRACK_DEBOUNCE_MS = 400;
export const HELLO_REPLY_GAP_MS = 1_000;
export const ROOM_CLOSE_DELAY_MS = 250;

const REMOTE = "remote";
// Synthetic ids start at a random point of the awareness id range, so they rarely meet real ones.
const LOCAL_ID_SPAN = 2_147_483_632;

interface RelayedState {
  cursor: RelayedCursor;
  user: { name: string; color: string };
}

interface Member {
  awareness: Awareness;
  onStatus: (status: RelayStatus) => void;
  onSessions: (tokens: string[]) => void;
  roster: RosterView;
  token: string | null;
}

interface Remote {
  session: string;
  state: RelayedState;
}

interface Room {
  topic: string;
  client: RelayClient;
  channel: RelayChannel;
  members: Set<Member>;
  /** Local id -> the remote session it stands for and its relayed state. */
  remote: Map<number, Remote>;
  localIds: Map<string, number>;
  clocks: Map<number, number>;
  present: Set<string>;
  lastTracked: string | null;
  nextLocalId: number;
  sender: string;
  lastHelloReply: number;
  scheduler: RosterRefreshScheduler;
  trackTimer: ReturnType<typeof setTimeout> | null;
  closeTimer: ReturnType<typeof setTimeout> | null;
  joined: boolean;
  status: RelayStatus;
  closed: boolean;
}

const roomsByClient = new WeakMap<RelayClient, Map<string, Room>>();
const removalsByClient = new WeakMap<RelayClient, Map<string, Promise<void>>>();

function mapOf<V>(maps: WeakMap<RelayClient, Map<string, V>>, client: RelayClient): Map<string, V> {
  let map = maps.get(client);
  if (!map) {
    map = new Map();
    maps.set(client, map);
  }
  return map;
}

function randomSender(): string {
  return `${Math.random().toString(36).slice(2)}${Math.random().toString(36).slice(2)}`;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null;
}

function ignore(): void {}

function raiseClock(room: Room, localId: number): number {
  const clock = (room.clocks.get(localId) ?? 0) + 1;
  room.clocks.set(localId, clock);
  return clock;
}

function applyTo(member: Member, localId: number, update: Uint8Array): void {
  if (member.awareness.clientID === localId) return;
  applyAwarenessUpdate(member.awareness, update, REMOTE);
}

// A session whose own awareness state already reaches this member (both share the document's
// CRDT room) is not relayed to it as well, which would show its cursor twice.
function reachesDirectly(member: Member, token: string): boolean {
  for (const state of member.awareness.getStates().values()) if (state[AWARENESS_SESSION_FIELD] === token) return true;
  return false;
}

/** Hands a relayed state to a member, or takes an earlier one back where the session reaches it directly. */
function relayTo(room: Room, member: Member, localId: number, remote: Remote, update: Uint8Array): void {
  if (!reachesDirectly(member, remote.session)) {
    applyTo(member, localId, update);
  } else if (member.awareness.getStates().has(localId)) {
    applyTo(member, localId, encodeEntry(localId, raiseClock(room, localId), null));
  }
}

function rosterEntry(room: Room, token: string): PresenceSession | null {
  for (const member of room.members) {
    const entry = member.roster.get(token);
    if (entry) return entry;
  }
  return null;
}

function requestRefresh(room: Room, tokens: string[]): void {
  if (tokens.length === 0) return;
  room.scheduler.request(tokens, () => {
    for (const member of room.members) member.roster.refresh();
  });
}

function sendFrame(room: Room, member: Member): void {
  if (!room.joined || !member.token) return;
  const update = encodeAwarenessUpdate(member.awareness, [member.awareness.clientID]);
  const payload = { update: frameText(update), session: member.token, sender: room.sender };
  try {
    room.channel.send({ type: "broadcast", event: AWARENESS_EVENT, payload }).catch(ignore);
  } catch {
    // A lost frame is resent on the next change or hello.
  }
}

function scheduleTrack(room: Room): void {
  if (room.trackTimer) clearTimeout(room.trackTimer);
  room.trackTimer = setTimeout(() => track(room), TRACK_DEBOUNCE_MS);
}

function track(room: Room): void {
  room.trackTimer = null;
  if (!room.joined || room.closed) return;
  const sessions = [...new Set([...room.members].map((member) => member.token).filter((token): token is string => Boolean(token)))];
  if (sessions.length === 0) return;
  const text = JSON.stringify({ sessions });
  if (text === room.lastTracked) return;
  room.lastTracked = text;
  room.channel.track({ sessions }).catch(() => {
    // Not tracked after all: the next track sends it again.
    if (room.lastTracked === text) room.lastTracked = null;
  });
}

function removeRemote(room: Room, localId: number): void {
  const remote = room.remote.get(localId);
  if (!remote) return;
  const update = encodeEntry(localId, raiseClock(room, localId), null);
  for (const member of room.members) applyTo(member, localId, update);
  room.remote.delete(localId);
  room.localIds.delete(remote.session);
  room.clocks.delete(localId);
}

function syncPass(room: Room): void {
  if (room.closed) return;
  room.present = room.joined ? presentSessionTokens(room.channel.presenceState()) : new Set();
  requestRefresh(
    room,
    [...room.present].filter((token) => !rosterEntry(room, token)),
  );
  for (const [localId, remote] of [...room.remote]) {
    if (!room.present.has(remote.session)) removeRemote(room, localId);
  }
  const tokens = [...room.present];
  for (const member of room.members) member.onSessions(tokens);
}

function sharedTypeNames(room: Room): Set<string> {
  const names = new Set<string>();
  for (const member of room.members) for (const name of member.awareness.doc.share.keys()) names.add(name);
  return names;
}

function localIdFor(room: Room, token: string): number | null {
  const existing = room.localIds.get(token);
  if (existing !== undefined) return existing;
  if (room.remote.size >= MAX_REMOTE_SESSIONS) return null;
  let localId = room.nextLocalId;
  while (room.remote.has(localId)) localId += 1;
  room.nextLocalId = localId + 1;
  room.localIds.set(token, localId);
  return localId;
}

function onAwarenessFrame(room: Room, payload: unknown): void {
  if (room.closed || !isRecord(payload) || payload.sender === room.sender) return;
  const { update } = payload;
  if (typeof update !== "string" || update.length > MAX_FRAME_TEXT) return;
  const token = sessionTokenFrom(payload.session);
  if (!token || !room.present.has(token)) return;
  const entry = rosterEntry(room, token);
  if (!entry) {
    requestRefresh(room, [token]);
    return;
  }
  const entries = decodeFrame(update);
  if (!entries) return;
  const sharedTypes = sharedTypeNames(room);
  for (const { state } of entries) {
    const cursor = relayedCursor(state, sharedTypes);
    if (!cursor) continue;
    const localId = localIdFor(room, token);
    if (localId === null) continue;
    const remote: Remote = { session: token, state: { cursor, user: { name: entry.name, color: entry.color } } };
    room.remote.set(localId, remote);
    const bytes = encodeEntry(localId, raiseClock(room, localId), remote.state);
    for (const member of room.members) relayTo(room, member, localId, remote, bytes);
  }
}

function onHello(room: Room, payload: unknown): void {
  if (room.closed || !isRecord(payload) || payload.sender === room.sender) return;
  const now = Date.now();
  if (now - room.lastHelloReply < HELLO_REPLY_GAP_MS) return;
  room.lastHelloReply = now;
  for (const member of room.members) sendFrame(room, member);
}

function onSubscribed(room: Room): void {
  if (room.closed) return;
  room.joined = true;
  room.status = "connected";
  for (const member of room.members) {
    member.onStatus("connected");
    sendFrame(room, member);
  }
  try {
    room.channel.send({ type: "broadcast", event: HELLO_EVENT, payload: { sender: room.sender } }).catch(ignore);
  } catch {
    // Others still hear our frames on our next change.
  }
  room.lastTracked = null;
  scheduleTrack(room);
  syncPass(room);
}

function onLost(room: Room): void {
  if (room.closed) return;
  room.joined = false;
  room.status = "disconnected";
  room.present = new Set();
  room.scheduler.retain([]);
  for (const member of room.members) {
    member.onStatus("disconnected");
    member.onSessions([]);
  }
}

function openRoom(topic: string, client: RelayClient): Room {
  const sender = randomSender();
  const channel = client.channel(topic, { config: { private: true, broadcast: { self: false }, presence: { key: sender } } });
  const room: Room = {
    topic,
    client,
    channel,
    members: new Set(),
    remote: new Map(),
    localIds: new Map(),
    clocks: new Map(),
    present: new Set(),
    lastTracked: null,
    nextLocalId: 1 + Math.floor(Math.random() * LOCAL_ID_SPAN),
    sender,
    lastHelloReply: Number.NEGATIVE_INFINITY,
    scheduler: rosterRefreshScheduler(),
    trackTimer: null,
    closeTimer: null,
    joined: false,
    status: "connecting",
    closed: false,
  };
  channel
    .on("broadcast", { event: HELLO_EVENT }, (message) => onHello(room, message.payload))
    .on("broadcast", { event: AWARENESS_EVENT }, (message) => onAwarenessFrame(room, message.payload))
    .on("presence", { event: "sync" }, () => syncPass(room));
  channel.subscribe((status) => (status === "SUBSCRIBED" ? onSubscribed(room) : onLost(room)));
  return room;
}

function closeRoom(room: Room): void {
  room.closed = true;
  if (room.trackTimer) clearTimeout(room.trackTimer);
  room.scheduler.dispose();
  const rooms = mapOf(roomsByClient, room.client);
  if (rooms.get(room.topic) === room) rooms.delete(room.topic);
  const removals = mapOf(removalsByClient, room.client);
  const removal = room.client
    .removeChannel(room.channel)
    .then(ignore, ignore)
    .finally(() => {
      if (removals.get(room.topic) === removal) removals.delete(room.topic);
    });
  removals.set(room.topic, removal);
}

function join(room: Room, member: Member): void {
  if (room.closeTimer) clearTimeout(room.closeTimer);
  room.closeTimer = null;
  room.members.add(member);
  if (!room.joined) {
    member.onStatus(room.status);
    syncPass(room);
    return;
  }
  for (const [localId, remote] of room.remote)
    relayTo(room, member, localId, remote, encodeEntry(localId, raiseClock(room, localId), remote.state));
  member.onStatus("connected");
  sendFrame(room, member);
  scheduleTrack(room);
  syncPass(room);
}

function leave(room: Room, member: Member): void {
  room.members.delete(member);
  // The cursors this room put into the member's awareness go with it.
  for (const localId of room.remote.keys()) applyTo(member, localId, encodeEntry(localId, raiseClock(room, localId), null));
  if (room.members.size > 0) {
    scheduleTrack(room);
    return;
  }
  room.closeTimer = setTimeout(() => closeRoom(room), ROOM_CLOSE_DELAY_MS);
}

function attach(topic: string, client: RelayClient, member: Member, isWanted: () => boolean, attached: (room: Room) => void): void {
  const removal = mapOf(removalsByClient, client).get(topic);
  if (removal) {
    void removal.then(() => {
      if (isWanted()) attach(topic, client, member, isWanted, attached);
    });
    return;
  }
  const rooms = mapOf(roomsByClient, client);
  let room = rooms.get(topic);
  if (!room) {
    room = openRoom(topic, client);
    rooms.set(topic, room);
  }
  attached(room);
  join(room, member);
}

/** Joins the page's relay room of `topic` with one awareness; see the module header. */
export function presenceRelay(
  topic: string,
  awareness: Awareness,
  onStatus: (status: RelayStatus) => void,
  onSessions: (tokens: string[]) => void,
  roster: RosterView,
  sessionToken: string | null = null,
  client: RelayClient = relayClientOf(supabase),
): PresenceRelayMember {
  const member: Member = { awareness, onStatus, onSessions, roster, token: sessionToken };
  let room: Room | null = null;
  let destroyed = false;

  const onAwarenessUpdate = (changes: { added: number[]; updated: number[]; removed: number[] }, origin: unknown) => {
    if (origin === REMOTE || !room) return;
    const own = awareness.clientID;
    if (changes.added.includes(own) || changes.updated.includes(own) || changes.removed.includes(own)) sendFrame(room, member);
  };
  // A page kept in the back-forward cache may come back; only a real unload ends our presence.
  const onPageHide = (event: PageTransitionEvent) => {
    if (!event.persisted) removeAwarenessStates(awareness, [awareness.clientID], "presence-relay-pagehide");
  };
  awareness.on("update", onAwarenessUpdate);
  window.addEventListener("pagehide", onPageHide);

  attach(
    topic,
    client,
    member,
    () => !destroyed,
    (joined) => {
      room = joined;
    },
  );

  return {
    setSession(token) {
      if (destroyed || member.token === token) return;
      member.token = token;
      if (!room) return;
      sendFrame(room, member);
      scheduleTrack(room);
      syncPass(room);
    },
    resync() {
      if (!destroyed && room) syncPass(room);
    },
    destroy(options = {}) {
      if (destroyed) return;
      destroyed = true;
      awareness.off("update", onAwarenessUpdate);
      window.removeEventListener("pagehide", onPageHide);
      if (!options.keepLocalState) removeAwarenessStates(awareness, [awareness.clientID], "presence-relay-destroy");
      if (room) leave(room, member);
    },
  };
}
