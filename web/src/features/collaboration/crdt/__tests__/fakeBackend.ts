// A small stand-in for the backend's realtime rooms and state tables: clients whose channels of
// one name reach each other's broadcast listeners, and a state table with `store_yjs_state`.
import type { SupabaseClient } from "@supabase/supabase-js";

type StatusCallback = (status: string, error?: Error) => void;
type Listener = (message: { payload: Record<string, unknown> }) => void;

export interface SentMessage {
  from: string;
  event: string;
  payload: Record<string, unknown>;
}

/** Lets joins answered in microtasks, and what they set off, happen. */
export async function settle(): Promise<void> {
  for (let round = 0; round < 5; round += 1) await Promise.resolve();
}

export class FakeBus {
  readonly sent: SentMessage[] = [];
  readonly joined = new Set<FakeChannel>();

  deliver(sender: FakeChannel, event: string, payload: Record<string, unknown>): void {
    this.sent.push({ from: sender.owner.name, event, payload });
    for (const channel of [...this.joined]) {
      if (channel !== sender && channel.topic === sender.topic) channel.receive(event, payload);
    }
  }

  sentBy(name: string, event: string): SentMessage[] {
    return this.sent.filter((message) => message.from === name && message.event === event);
  }
}

export class FakeChannel {
  state = "closed";
  private readonly listeners = new Map<string, Listener[]>();
  private statusCallback: StatusCallback | null = null;

  constructor(
    readonly topic: string,
    readonly owner: FakeRealtimeClient,
  ) {}

  on(_type: "broadcast", filter: { event: string }, listener: Listener): this {
    this.listeners.set(filter.event, [...(this.listeners.get(filter.event) ?? []), listener]);
    return this;
  }

  // Answers the join a moment later, as the server does: the caller has finished setting up.
  subscribe(callback: StatusCallback): this {
    this.statusCallback = callback;
    this.owner.joinTimes.push(Date.now());
    queueMicrotask(() => this.answerJoin(callback));
    return this;
  }

  private answerJoin(callback: StatusCallback): void {
    if (this.owner.failingJoins > 0) {
      this.owner.failingJoins -= 1;
      this.state = "errored";
      callback("CHANNEL_ERROR", new Error("join refused"));
    } else {
      this.state = "joined";
      this.owner.bus.joined.add(this);
      callback("SUBSCRIBED");
    }
  }

  send({ event, payload }: { type: "broadcast"; event: string; payload: Record<string, unknown> }): Promise<string> {
    if (this.owner.failingSends > 0) {
      this.owner.failingSends -= 1;
      return Promise.resolve("error");
    }
    if (this.state === "joined") this.owner.bus.deliver(this, event, payload);
    return Promise.resolve("ok");
  }

  receive(event: string, payload: Record<string, unknown>): void {
    for (const listener of this.listeners.get(event) ?? []) listener({ payload });
  }

  /** The connection drops: the channel reports `status` and hears nothing more. */
  fail(status = "CHANNEL_ERROR", error?: Error): void {
    this.owner.bus.joined.delete(this);
    this.state = "errored";
    this.statusCallback?.(status, error);
  }

  close(): void {
    this.owner.bus.joined.delete(this);
    this.state = "closed";
    this.statusCallback?.("CLOSED");
  }
}

export class FakeRealtimeClient {
  readonly channels: FakeChannel[] = [];
  readonly joinTimes: number[] = [];
  failingJoins = 0;
  // Sends the room refuses, as a send made while the connection goes can fail.
  failingSends = 0;

  constructor(
    readonly bus: FakeBus,
    readonly name: string,
  ) {}

  channel(name: string): FakeChannel {
    const topic = `realtime:${name}`;
    const open = this.channels.find((channel) => channel.topic === topic);
    if (open) return open;
    const channel = new FakeChannel(topic, this);
    this.channels.push(channel);
    return channel;
  }

  removeChannel(channel: FakeChannel): Promise<string> {
    this.channels.splice(this.channels.indexOf(channel), 1);
    channel.close();
    return Promise.resolve("ok");
  }

  getChannels(): FakeChannel[] {
    return this.channels;
  }

  asClient(): SupabaseClient {
    return this as unknown as SupabaseClient;
  }
}

export interface StoredRow {
  room: string;
  seq: number;
  state: string;
}

interface Answer<T> {
  data: T | null;
  error: { message: string } | null;
}

/** A state table behind `from(table)` and `rpc('store_yjs_state')`, with failures to order. */
export class FakeStateTable {
  rows: StoredRow[] = [];
  readonly stores: { p_room: string; p_state: string; p_replaces: number[] }[] = [];
  /** The updates sent with a request that outlives the page, and whether such a request can be made. */
  readonly outlivingStores: { room: string; update: string }[] = [];
  outlivingRefused = false;
  loadError: string | null = null;
  storeError: string | null = null;
  private nextSeq = 1;

  constructor(readonly table: string) {}

  seed(room: string, state: string): number {
    const seq = this.nextSeq++;
    this.rows.push({ room, seq, state });
    return seq;
  }

  /** Appends as the backend's function does when given no rows to replace. */
  readonly storeOutlivingPage = (room: string, update: string): Promise<number> | null => {
    if (this.outlivingRefused) return null;
    this.outlivingStores.push({ room, update });
    return Promise.resolve(this.seed(room, update));
  };

  client(): SupabaseClient {
    const answer = <T>(data: T | null, error: string | null): Promise<Answer<T>> =>
      Promise.resolve({ data: error ? null : data, error: error ? { message: error } : null });
    const query = (table: string) => {
      if (table !== this.table) throw new Error(`unexpected table ${table}`);
      return {
        select: () => ({
          eq: (_column: string, room: string) => ({
            order: () =>
              answer(
                this.rows.filter((row) => row.room === room).map(({ seq, state }) => ({ seq, state })),
                this.loadError,
              ),
          }),
        }),
        delete: () => ({
          eq: (_column: string, room: string) => {
            this.rows = this.rows.filter((row) => row.room !== room);
            return answer(null, null);
          },
        }),
      };
    };
    const rpc = (name: string, args: { p_room: string; p_state: string; p_replaces: number[] }) => {
      if (name !== "store_yjs_state") throw new Error(`unexpected function ${name}`);
      this.stores.push(args);
      if (this.storeError) return answer(null, this.storeError);
      const seq = this.seed(args.p_room, args.p_state);
      this.rows = this.rows.filter((row) => row.room !== args.p_room || row.seq === seq || !args.p_replaces.includes(row.seq));
      return answer(seq, null);
    };
    const client = { from: query, rpc, schema: () => client };
    return client as unknown as SupabaseClient;
  }
}

/** One client that reaches both the rooms and the state table. */
export function backendClient(realtime: FakeRealtimeClient, table: FakeStateTable): SupabaseClient {
  const tables = table.client() as unknown as Record<string, unknown>;
  const client = {
    ...tables,
    schema: () => client,
    channel: (name: string) => realtime.channel(name),
    removeChannel: (channel: FakeChannel) => realtime.removeChannel(channel),
    getChannels: () => realtime.getChannels(),
  };
  return client as unknown as SupabaseClient;
}

/** The page becomes hidden, as on switching away or closing, until `showPage`. */
export function hidePage(): void {
  Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}

export function showPage(): void {
  Reflect.deleteProperty(document, "visibilityState");
}
