// The load the fleet tests run while a node dies: writers of chat messages through the REST API,
// readers, realtime subscribers of those messages, writers and a reader of a rich document's
// CRDT room (stored rows and their broadcast relay), and two clients of a canvas room on the
// sync services. Each records what it was told, so a test can check that nothing acknowledged
// went missing or was stored twice.
import { createRequire } from "node:module";
import { resolve } from "node:path";

import { colourCard, roomClient } from "../../../sync/tests/support/roomProtocol.mjs";
import { signedInClient } from "./fleet.mjs";

// The CRDT library the sync service and the page use.
const Y = createRequire(resolve(import.meta.dirname, "../../../sync/package.json"))("yjs");

// Failures a client sees while a node is away: the proxy's own answers, a backend without its
// database, a connection cut short.
const isTransient = (error, status) => status === 0 || status >= 500 || /fetch failed|network/i.test(error?.message ?? "");

// A client's pause before asking again, growing with each attempt (it paces retries; it does
// not wait for anything to happen).
const pause = (attempt) => new Promise((wake) => setTimeout(wake, Math.min(100 * 2 ** attempt, 2000)));

function tally(counts, key) {
  counts[key] = (counts[key] ?? 0) + 1;
}

/**
 * One chat message stored exactly once, however its answers are lost: after a failed attempt the
 * writer looks for the message (the attempt may have committed before its answer was lost) and
 * sends it again only when it is not there. Resolves with the number of attempts.
 */
async function storeOnce(client, projectId, body, seen) {
  for (let attempt = 0; ; attempt++) {
    const { error, status } = await client.from("project_messages").insert({ project_id: projectId, body });
    if (!error) return attempt + 1;
    tally(seen, `write ${status}`);
    if (!isTransient(error, status)) throw new Error(`writing "${body}" failed with ${status}: ${error.message}`);
    for (let look = 0; ; look++) {
      await pause(attempt + look);
      const found = await client.from("project_messages").select("id").eq("project_id", projectId).eq("body", body);
      if (!found.error) {
        if (found.data.length > 0) return attempt + 1;
        break;
      }
      tally(seen, `look ${found.status}`);
      if (!isTransient(found.error, found.status)) throw new Error(`looking for "${body}" failed: ${found.error.message}`);
    }
  }
}

function subscriber(client, projectId, name) {
  const state = { got: new Set(), joins: 0, refetches: 0, errors: 0, client };
  const refetch = async () => {
    for (let attempt = 0; ; attempt++) {
      const { data, error } = await client.from("project_messages").select("body").eq("project_id", projectId);
      if (!error) {
        for (const row of data) state.got.add(row.body);
        state.refetches += 1;
        return;
      }
      await pause(attempt);
    }
  };
  // As the page does: changes from the moment the channel is joined, and on every later join
  // (after a lost socket or a channel error) what is stored, for what came while it was away.
  state.channel = client
    .channel(name)
    .on(
      "postgres_changes",
      { event: "INSERT", schema: "public", table: "project_messages", filter: `project_id=eq.${projectId}` },
      (change) => state.got.add(change.new.body),
    )
    .subscribe((status) => {
      if (status === "SUBSCRIBED") {
        state.joins += 1;
        if (state.joins > 1) void refetch();
      } else {
        state.errors += 1;
      }
    });
  return state;
}

const toBase64 = (bytes) => Buffer.from(bytes).toString("base64");

/** The rich document's room: a writer stores each CRDT update and relays it; a reader follows. */
function documentRoom(writerClient, readerClient, documentId) {
  const room = `richdoc:${documentId}`;
  const state = { acked: [], readerDoc: new Y.Doc(), joins: 0, seen: {} };
  const writerDoc = new Y.Doc();
  let joined;
  state.ready = new Promise((resolve) => (joined = resolve));
  let writerJoins = 0;
  // What went out on a socket that was already gone is lost without an error; on joining again the
  // page's editor hands its peers what they lack (the state-vector handshake), which the writer
  // stands for by relaying its whole state.
  const relayWhole = () => relay(toBase64(Y.encodeStateAsUpdate(writerDoc)));
  const writerChannel = writerClient.channel(room, { config: { private: true, broadcast: { self: false } } }).subscribe((status) => {
    if (status !== "SUBSCRIBED") return;
    writerJoins += 1;
    if (writerJoins > 1) void relayWhole();
    joined();
  });
  // A relay the room did not take (sent as the writer's backend went) goes again, as the page's
  // editor sends it again with its next edit.
  const relay = async (update) => {
    for (let attempt = 0; ; attempt++) {
      const answer = await writerChannel.send({ type: "broadcast", event: "y-supabase-update", payload: { update } });
      if (answer === "ok") return;
      tally(state.seen, `relay ${answer}`);
      await pause(attempt);
    }
  };
  const apply = (base64) => Y.applyUpdate(state.readerDoc, Buffer.from(base64, "base64"));
  const reload = async () => {
    for (let attempt = 0; ; attempt++) {
      const { data, error } = await readerClient.from("document_yjs_states").select("state").eq("room", room).order("seq");
      if (!error) return data.forEach((row) => apply(row.state));
      await pause(attempt);
    }
  };
  state.readerChannel = readerClient
    .channel(room, { config: { private: true, broadcast: { self: false } } })
    .on("broadcast", { event: "y-supabase-update" }, ({ payload }) => apply(payload.update))
    .subscribe((status) => {
      if (status !== "SUBSCRIBED") return;
      state.joins += 1;
      void reload();
    });
  let n = 0;
  state.step = async () => {
    const key = `k${n++}`;
    let update;
    writerDoc.once("update", (bytes) => (update = toBase64(bytes)));
    writerDoc.getMap("fleet").set(key, n);
    // A CRDT update applied twice is applied once: a failed store is simply sent again.
    for (let attempt = 0; ; attempt++) {
      const { error, status } = await writerClient.from("document_yjs_states").insert({ room, state: update });
      if (!error) break;
      tally(state.seen, `store ${status}`);
      if (!isTransient(error, status)) throw new Error(`storing ${key} of ${room} failed with ${status}: ${error.message}`);
      await pause(attempt);
    }
    state.acked.push(key);
    await relay(update);
  };
  state.has = (key) => state.readerDoc.getMap("fleet").has(key);
  state.close = async () => {
    await writerClient.removeChannel(writerChannel);
    await readerClient.removeChannel(state.readerChannel);
  };
  return state;
}

/** A canvas room's address on the fleet's sync front for a user. */
export const roomUrl = (fleet, documentId, user) => `${fleet.syncUrl.replace("http", "ws")}/rooms/${documentId}?token=${user.token}`;

/** Shape ids of the records a newly connected client is given. */
export const shapesIn = (hello) =>
  Object.entries(hello.diff)
    .filter(([id, [op]]) => id.startsWith("shape:") && op === "put")
    .map(([id]) => id);

const INDEX_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

/**
 * A canvas room client that keeps pushing cards: each push answered "commit" is acknowledged; a
 * push whose socket closed first is checked against the room after reconnecting and sent again
 * when the room does not have it.
 */
export function canvasWriter(fleet, documentId, user, name) {
  const state = { acked: [], reconnects: 0, seen: {} };
  let connection;
  let clock = 0;
  const connect = async () => {
    const deadline = Date.now() + 60_000;
    for (let attempt = 0; ; attempt++) {
      try {
        connection = await roomClient(roomUrl(fleet, documentId, user));
        return connection;
      } catch (error) {
        tally(state.seen, "room refused");
        if (Date.now() > deadline) throw new Error(`the canvas room stayed closed for a minute: ${error.message}`, { cause: error });
        await pause(attempt);
      }
    }
  };
  const push = (id, card) =>
    new Promise((answer) => {
      const { socket } = connection;
      const onMessage = (data) => {
        const message = JSON.parse(data.toString());
        const entry = (message.type === "data" ? message.data : [message]).find(
          (item) => item.type === "push_result" && item.clientClock === sent,
        );
        if (entry) done(entry.action);
      };
      const onClose = () => done("lost");
      const done = (action) => {
        socket.off("message", onMessage);
        socket.off("close", onClose);
        answer(action);
      };
      const sent = clock++;
      socket.on("message", onMessage);
      socket.on("close", onClose);
      if (socket.readyState !== socket.OPEN) return done("lost");
      socket.send(JSON.stringify({ type: "push", clientClock: sent, diff: { [id]: ["put", card] } }));
    });
  state.start = connect;
  state.step = async () => {
    const n = state.acked.length;
    const id = `shape:${name}-${n}`;
    const card = colourCard(id, `a${INDEX_DIGITS[(n % 60) + 1]}`, n * 220);
    for (;;) {
      const action = await push(id, card);
      if (action === "commit") break;
      tally(state.seen, `push ${action}`);
      state.reconnects += 1;
      const { hello } = await connect();
      if (shapesIn(hello).includes(id)) break;
    }
    state.acked.push(id);
  };
  state.close = () => connection?.socket.terminate();
  return state;
}

/**
 * Starts the load on a project with `users` (members, the first the owner) and its rich document
 * and canvas board; `clients` library instances in all. `stop()` ends every loop after its
 * current request and resolves once they have.
 */
export async function startLoad(fleet, { users, projectId, documentId, boardId, clients = 100 }) {
  const canvasClients = 2;
  const documentClients = 2;
  const rest = clients - canvasClients - documentClients;
  const writerCount = Math.floor(rest * 0.4);
  const readerCount = Math.floor(rest * 0.2);
  const subscriberCount = rest - writerCount - readerCount;
  const clientFor = (i) => signedInClient(fleet, users[i % users.length]);
  const make = (count) => Promise.all(Array.from({ length: count }, (_, i) => clientFor(i)));
  const [writerClients, readerClients, subscriberClients, [docWriter, docReader]] = await Promise.all([
    make(writerCount),
    make(readerCount),
    make(subscriberCount),
    make(documentClients),
  ]);
  const load = {
    writes: [], // every acknowledged message: {body, attempts}
    seen: {}, // what the clients were answered besides success, by kind
    readErrors: 0,
    reads: 0,
    subscribers: subscriberClients.map((client, i) => subscriber(client, projectId, `fleet-messages-${i}`)),
    document: documentRoom(docWriter, docReader, documentId),
    canvas: canvasWriter(fleet, boardId, users[0], "card"),
  };
  await Promise.all([load.canvas.start(), load.document.ready]);
  let running = true;
  const loops = [];
  // A client that gave up stops the test at its next check, naming why.
  const guard = (loop) =>
    loops.push(
      loop.catch((error) => {
        load.failure ??= error;
      }),
    );
  load.check = () => {
    if (load.failure) throw load.failure;
    return true;
  };
  writerClients.forEach((client, w) =>
    guard(
      (async () => {
        for (let n = 0; running; n++) {
          const body = `writer ${w} message ${n}`;
          load.writes.push({ body, attempts: await storeOnce(client, projectId, body, load.seen) });
        }
      })(),
    ),
  );
  readerClients.forEach((client) =>
    guard(
      (async () => {
        while (running) {
          const { error, status } = await client
            .from("project_messages")
            .select("id", { count: "exact", head: true })
            .eq("project_id", projectId);
          load.reads += 1;
          if (error) {
            load.readErrors += 1;
            tally(load.seen, `read ${status}`);
          }
        }
      })(),
    ),
  );
  guard(
    (async () => {
      while (running) await load.document.step();
    })(),
  );
  guard(
    (async () => {
      while (running && load.canvas.acked.length < 55) await load.canvas.step();
    })(),
  );
  load.stop = async () => {
    running = false;
    await Promise.all(loops);
    load.check();
  };
  load.close = async () => {
    load.canvas.close();
    await load.document.close();
    await Promise.all(load.subscribers.map((s) => s.client.removeAllChannels()));
  };
  /** Acknowledged messages so far. */
  load.acked = () => load.writes.length;
  return load;
}
