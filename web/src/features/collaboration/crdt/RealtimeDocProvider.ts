// Keeps every open copy of a CRDT document in step by broadcast on the document's private room
// channel: local updates go out (merged per throttle window), remote ones are applied with the
// "remote" origin so they are never sent on, and peers exchange state vectors on each connect so
// each receives only what it is missing. Awareness (cursors, names) travels on the same channel.
import type { RealtimeChannel, SupabaseClient } from "@supabase/supabase-js";
import { ObservableV2 } from "lib0/observable";
import { Awareness, applyAwarenessUpdate, encodeAwarenessUpdate, removeAwarenessStates } from "y-protocols/awareness";
import * as Y from "yjs";
import { createPrivateChannel } from "../channels/privateChannel";
import { base64ToBytes, bytesToBase64 } from "./base64";
import { DocStatePersistence, type PersistenceOptions } from "./DocStatePersistence";
import { EMPTY_STATE_BYTES, REMOTE_ORIGIN } from "./docState";

export const UPDATE_EVENT = "y-supabase-update";
export const STATE_VECTOR_EVENT = "y-supabase-state-vector";
export const AWARENESS_EVENT = "y-supabase-awareness";

export type ProviderStatus = "connecting" | "connected" | "disconnected";

export interface ProviderOptions {
  /** An awareness to relay, true for a new one on the document, false for none. */
  awareness?: boolean | Awareness;
  persistence?: boolean | PersistenceOptions;
  /** Window in which local updates are merged into one broadcast; 0 sends each at once. */
  broadcastThrottleMs?: number;
  autoReconnect?: boolean;
  maxReconnectAttempts?: number;
  reconnectDelay?: number;
  maxReconnectDelay?: number;
}

type ProviderEvents = {
  status: (status: ProviderStatus) => void;
  connect: () => void;
  disconnect: () => void;
  error: (error: Error) => void;
  message: (update: Uint8Array) => void;
  awareness: (update: Uint8Array) => void;
};

interface RoomMessage {
  update?: string;
  stateVector?: string;
  user?: { id?: string };
  timestamp?: number;
}

interface AwarenessChange {
  added: number[];
  updated: number[];
  removed: number[];
}

export class RealtimeDocProvider extends ObservableV2<ProviderEvents> {
  readonly room: string;
  readonly doc: Y.Doc;
  readonly client: SupabaseClient;
  readonly id: string = crypto.randomUUID();

  private readonly throttleMs: number;
  private readonly autoReconnect: boolean;
  private readonly maxReconnectAttempts: number;
  private readonly reconnectDelay: number;
  private readonly maxReconnectDelay: number;

  private channel: RealtimeChannel | null = null;
  private status: ProviderStatus = "connecting";
  private pending: Uint8Array[] = [];
  private throttleTimer: ReturnType<typeof setTimeout> | null = null;
  private answeredPeers = new Set<string>();
  private awareness: Awareness | null;
  private readonly ownsAwareness: boolean;
  private persistence: DocStatePersistence | null;
  private attempts = 0;
  private reconnectTimer: ReturnType<typeof setTimeout> | null = null;
  private reconnectWanted = false;
  private sealed = false;
  private readonly wiredChannels = new WeakSet<RealtimeChannel>();

  constructor(room: string, doc: Y.Doc, client: SupabaseClient, options: ProviderOptions = {}) {
    super();
    this.room = room;
    this.doc = doc;
    this.client = client;
    this.throttleMs = options.broadcastThrottleMs ?? 0;
    this.autoReconnect = options.autoReconnect ?? true;
    this.maxReconnectAttempts = options.maxReconnectAttempts ?? Number.POSITIVE_INFINITY;
    this.reconnectDelay = options.reconnectDelay ?? 1000;
    this.maxReconnectDelay = options.maxReconnectDelay ?? 30_000;

    const awareness = options.awareness ?? false;
    this.ownsAwareness = awareness === true;
    this.awareness = awareness === true ? new Awareness(doc) : awareness || null;
    this.awareness?.on("update", this.handleAwarenessChange);

    const persistence = options.persistence ?? false;
    this.persistence = persistence ? new DocStatePersistence(room, doc, client, persistence === true ? {} : persistence) : null;

    if (typeof window !== "undefined") {
      window.addEventListener("pagehide", this.handleUnload);
      document.addEventListener("visibilitychange", this.handleVisibility);
    }
    this.connect();
  }

  getStatus(): ProviderStatus {
    return this.status;
  }

  getAwareness(): Awareness | null {
    return this.awareness;
  }

  getPersistence(): DocStatePersistence | null {
    return this.persistence;
  }

  /** Stops sending document updates; everything else goes on. */
  sealOutbound(): void {
    this.sealed = true;
    this.pending = [];
    this.cancelThrottle();
  }

  destroy(): void {
    this.reconnectWanted = false;
    if (this.reconnectTimer !== null) clearTimeout(this.reconnectTimer);
    this.reconnectTimer = null;
    // Edits of the last throttle window still go out; peers would otherwise miss them until
    // their next handshake with someone who has them.
    this.flushPending();
    if (typeof window !== "undefined") {
      window.removeEventListener("pagehide", this.handleUnload);
      document.removeEventListener("visibilitychange", this.handleVisibility);
    }
    this.doc.off("update", this.handleDocUpdate);
    if (this.awareness) {
      removeAwarenessStates(this.awareness, [this.doc.clientID], "local");
      this.awareness.off("update", this.handleAwarenessChange);
      if (this.ownsAwareness) this.awareness.destroy();
    }
    this.persistence?.destroy();
    this.persistence = null;
    this.dropChannel();
  }

  private connect(): void {
    this.reconnectWanted = true;
    this.doc.off("update", this.handleDocUpdate);
    this.doc.on("update", this.handleDocUpdate);
    this.answeredPeers.clear();
    const channel = createPrivateChannel(this.room, this.client);
    this.channel = channel;
    if (!this.wiredChannels.has(channel)) {
      this.wiredChannels.add(channel);
      const current =
        <T>(handle: (message: RoomMessage) => T) =>
        (event: { payload: RoomMessage }) => {
          if (this.channel === channel) handle(event.payload);
        };
      channel.on("broadcast", { event: UPDATE_EVENT }, current(this.handleRemoteUpdate));
      channel.on("broadcast", { event: STATE_VECTOR_EVENT }, current(this.handleStateVector));
      channel.on("broadcast", { event: AWARENESS_EVENT }, current(this.handleRemoteAwareness));
    }
    // Another part of the page may have joined the shared room channel already.
    if (channel.state === "joined") {
      this.handleSubscribed();
      return;
    }
    channel.subscribe((state, error) => {
      if (this.channel !== channel) return;
      if (state === "SUBSCRIBED") this.handleSubscribed();
      else if (state === "CHANNEL_ERROR") this.handleDisconnected(error ?? new Error("Channel error"));
      else if (state === "TIMED_OUT") this.handleDisconnected(new Error("Connection timed out"));
      else if (state === "CLOSED") this.handleDisconnected(null);
    });
  }

  private handleSubscribed(): void {
    this.setStatus("connected");
    this.emit("connect", []);
    this.attempts = 0;
    if (this.awareness) {
      const clients = [...this.awareness.getStates().keys()];
      if (clients.length > 0) void this.send(AWARENESS_EVENT, { update: bytesToBase64(encodeAwarenessUpdate(this.awareness, clients)) });
    }
    this.flushPending();
    this.sendStateVector();
  }

  private handleDisconnected(error: Error | null): void {
    this.setStatus("disconnected");
    if (error) this.emit("error", [error]);
    this.emit("disconnect", []);
    this.dropChannel();
    this.scheduleReconnect();
  }

  private scheduleReconnect(): void {
    if (!this.autoReconnect || !this.reconnectWanted || this.attempts >= this.maxReconnectAttempts) return;
    if (this.reconnectTimer !== null) clearTimeout(this.reconnectTimer);
    const delay = Math.min(this.reconnectDelay * 2 ** this.attempts, this.maxReconnectDelay);
    this.attempts += 1;
    this.reconnectTimer = setTimeout(() => {
      this.reconnectTimer = null;
      if (this.reconnectWanted) this.connect();
    }, delay);
  }

  private dropChannel(): void {
    const channel = this.channel;
    this.channel = null;
    if (channel) void this.client.removeChannel(channel);
  }

  private setStatus(status: ProviderStatus): void {
    if (this.status === status) return;
    this.status = status;
    this.emit("status", [status]);
  }

  // Whether the room took the message: a send made as the connection goes falls back to a request
  // that may fail or time out.
  private async send(event: string, fields: Omit<RoomMessage, "user" | "timestamp">): Promise<boolean> {
    if (!this.channel || this.status !== "connected") return false;
    const message = { type: "broadcast" as const, event, payload: { ...fields, user: { id: this.id }, timestamp: Date.now() } };
    return this.channel.send(message).then(
      (answer) => answer === "ok",
      () => false,
    );
  }

  private sendStateVector(): void {
    void this.send(STATE_VECTOR_EVENT, { stateVector: bytesToBase64(Y.encodeStateVector(this.doc)) });
  }

  // An update the room did not take waits with the next ones and goes out again, merged, with the
  // next edit or on reconnecting: the peers that stayed connected would never ask for it.
  private broadcastUpdate(update: Uint8Array): void {
    void this.send(UPDATE_EVENT, { update: bytesToBase64(update) }).then((sent) => {
      if (!sent && !this.sealed) this.pending.unshift(update);
    });
  }

  // Updates made while the channel is down wait here and go out, merged, once it is back: the
  // peers' handshake answers bring this copy what it missed, but would not carry its own edits.
  private flushPending(): void {
    this.cancelThrottle();
    if (this.pending.length === 0 || this.status !== "connected") return;
    const queued = this.pending;
    this.pending = [];
    const update = queued.length === 1 && queued[0] ? queued[0] : Y.mergeUpdates(queued);
    this.broadcastUpdate(update);
  }

  private cancelThrottle(): void {
    if (this.throttleTimer !== null) clearTimeout(this.throttleTimer);
    this.throttleTimer = null;
  }

  private readonly handleDocUpdate = (update: Uint8Array, origin: unknown): void => {
    if (origin === REMOTE_ORIGIN || this.sealed) return;
    this.pending.push(update);
    if (this.status !== "connected") return;
    if (this.throttleMs <= 0) this.flushPending();
    else if (this.throttleTimer === null) this.throttleTimer = setTimeout(() => this.flushPending(), this.throttleMs);
  };

  private readonly handleRemoteUpdate = (message: RoomMessage): void => {
    if (message.user?.id === this.id || !message.update) return;
    try {
      const update = base64ToBytes(message.update);
      Y.applyUpdate(this.doc, update, REMOTE_ORIGIN);
      this.emit("message", [update]);
    } catch {
      this.emit("error", [new Error("Failed to apply remote update")]);
    }
  };

  // Every state vector from a peer gets the difference it lacks, so a peer that reconnects learns
  // what was said while it was away; the own state vector goes to each peer once per connect,
  // which ends the exchange.
  private readonly handleStateVector = (message: RoomMessage): void => {
    const peer = message.user?.id;
    if (!peer || peer === this.id || !message.stateVector) return;
    try {
      const missing = Y.encodeStateAsUpdate(this.doc, base64ToBytes(message.stateVector));
      if (missing.length > EMPTY_STATE_BYTES && !this.sealed) this.broadcastUpdate(missing);
      if (!this.answeredPeers.has(peer)) {
        this.answeredPeers.add(peer);
        this.sendStateVector();
      }
    } catch {
      this.emit("error", [new Error("Failed to handle state vector")]);
    }
  };

  private readonly handleAwarenessChange = ({ added, updated, removed }: AwarenessChange, origin: unknown): void => {
    if (origin === REMOTE_ORIGIN || !this.awareness) return;
    const changed = [...added, ...updated, ...removed];
    void this.send(AWARENESS_EVENT, { update: bytesToBase64(encodeAwarenessUpdate(this.awareness, changed)) });
  };

  private readonly handleRemoteAwareness = (message: RoomMessage): void => {
    if (message.user?.id === this.id || !message.update || !this.awareness) return;
    try {
      const update = base64ToBytes(message.update);
      applyAwarenessUpdate(this.awareness, update, REMOTE_ORIGIN);
      this.emit("awareness", [update]);
    } catch {
      this.emit("error", [new Error("Failed to apply awareness update")]);
    }
  };

  private readonly handleUnload = (): void => {
    this.destroy();
  };

  // A hidden page may be closed or discarded without another chance to run: the edits of the
  // throttle window go to the peers now, over the open channel.
  private readonly handleVisibility = (): void => {
    if (document.visibilityState === "hidden") this.flushPending();
  };
}
