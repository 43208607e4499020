// An in-memory backend in the shape the share code calls it: the table API over a few tables,
// database functions, session reads and private channels, each call kept for the test to read.
import type { SupabaseClient } from "@supabase/supabase-js";

type Row = Record<string, unknown>;

export interface FakeShareBackendOptions {
  tables?: Record<string, Row[]>;
  userId?: string | null;
  accessToken?: string | null;
  /** Tables whose writes fail with this message. */
  failWrites?: Record<string, string>;
}

export interface SentMessage {
  channel: string;
  event: string;
  payload: unknown;
}

export function fakeShareBackend(options: FakeShareBackendOptions = {}) {
  const tables: Record<string, Row[]> = structuredClone(options.tables ?? {});
  const writes: { table: string; op: string; payload?: unknown }[] = [];
  const rpcCalls: { name: string; args: unknown }[] = [];
  const sent: SentMessage[] = [];
  const openChannels = new Set<{ topic: string }>();
  let serial = 0;

  function from(table: string) {
    const filters: ((row: Row) => boolean)[] = [];
    let op: "select" | "insert" | "update" | "delete" = "select";
    let payload: Row | undefined;
    let order: { column: string; ascending: boolean } | null = null;
    let limit = Infinity;
    let single: "one" | "maybe" | null = null;

    const run = () => {
      const rows = (tables[table] ??= []);
      if (op !== "select") {
        writes.push({ table, op, payload });
        const failure = options.failWrites?.[table];
        if (failure) return { data: null, error: { message: failure } };
      }
      let result: Row[];
      if (op === "insert") {
        serial += 1;
        const now = new Date().toISOString();
        const row = {
          id: `${table}-${serial}`,
          token: `token-${serial}`,
          is_active: true,
          expires_at: null,
          created_at: now,
          updated_at: now,
          ...payload,
        };
        rows.push(row);
        result = [row];
      } else {
        result = rows.filter((row) => filters.every((keep) => keep(row)));
        if (op === "update") for (const row of result) Object.assign(row, payload);
        if (op === "delete") tables[table] = rows.filter((row) => !result.includes(row));
      }
      if (order) {
        const { column, ascending } = order;
        result = [...result].sort((a, b) => String(a[column]).localeCompare(String(b[column])) * (ascending ? 1 : -1));
      }
      result = result.slice(0, limit).map((row) => ({ ...row }));
      if (single === "one")
        return result.length === 1 ? { data: result[0], error: null } : { data: null, error: { message: "no single row" } };
      if (single === "maybe") return { data: result[0] ?? null, error: null };
      return { data: result, error: null };
    };

    const chain = {
      select: () => chain,
      insert: (row: Row) => ((op = "insert"), (payload = row), chain),
      update: (fields: Row) => ((op = "update"), (payload = fields), chain),
      delete: () => ((op = "delete"), chain),
      eq: (column: string, value: unknown) => (filters.push((row) => row[column] === value), chain),
      is: (column: string, value: unknown) => (filters.push((row) => (row[column] ?? null) === value), chain),
      order: (column: string, { ascending = true } = {}) => ((order = { column, ascending }), chain),
      limit: (count: number) => ((limit = count), chain),
      single: () => ((single = "one"), chain),
      maybeSingle: () => ((single = "maybe"), chain),
      then: (ok: (value: unknown) => unknown, fail?: (error: unknown) => unknown) => Promise.resolve(run()).then(ok, fail),
    };
    return chain;
  }

  function channel(name: string) {
    const topic = `realtime:${name}`;
    const existing = [...openChannels].find((open) => open.topic === topic);
    if (existing) return existing;
    const made = {
      topic,
      state: "closed",
      on: () => made,
      subscribe: (callback?: (status: string) => void) => {
        made.state = "joined";
        openChannels.add(made);
        callback?.("SUBSCRIBED");
        return made;
      },
      send: async (message: { event: string; payload: unknown }) => {
        sent.push({ channel: name, event: message.event, payload: message.payload });
        return "ok";
      },
      httpSend: async (event: string, payload: unknown) => {
        sent.push({ channel: name, event, payload });
      },
    };
    return made;
  }

  const client = {
    from,
    rpc: async (name: string, args: unknown) => {
      rpcCalls.push({ name, args });
      return { data: null, error: null };
    },
    auth: {
      getUser: async () => ({ data: { user: options.userId ? { id: options.userId } : null }, error: null }),
      getSession: async () => ({
        data: { session: options.accessToken ? { access_token: options.accessToken } : null },
        error: null,
      }),
    },
    channel,
    getChannels: () => [...openChannels],
    removeChannel: async (open: { topic: string }) => {
      openChannels.delete(open);
      return "ok";
    },
  };

  return { client: client as unknown as SupabaseClient, tables, writes, rpcCalls, sent };
}
