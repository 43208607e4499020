// How the screenplay and rich-document editors open a collaborative room: one CRDT document on
// the room's private channel, its stored state, a local copy in the browser database and, for
// read-only viewers, a sealed provider that only listens.
import type { SupabaseClient } from "@supabase/supabase-js";
import { IndexeddbPersistence } from "y-indexeddb";
import type { Awareness } from "y-protocols/awareness";
import * as Y from "yjs";
import { supabase } from "@/lib/backend/supabase";
import { createPrivateChannel } from "../channels/privateChannel";
import { FETCH_FAILED, type DocStatePersistence } from "./DocStatePersistence";
import { RealtimeDocProvider } from "./RealtimeDocProvider";
import { applyRemoteDocState } from "./docState";
import { guardEmptyPersistence } from "./guardEmptyPersistence";
import { sealProviderOutbound } from "./sealProviderOutbound";
import { loadStoredRows, storeRoomUpdateOutlivingPage } from "./storedStates";

const ROOM_BROADCAST_THROTTLE_MS = 100;
// The network is often not usable yet the moment the browser reports being online.
const ONLINE_SETTLE_MS = 800;
const noop = () => undefined;

export interface OpenDocRoomOptions {
  room: string;
  client?: SupabaseClient;
  canEdit: boolean;
  /** The state table of the room; null for rooms that are not stored. */
  persistenceTable: string | null;
  awareness?: boolean | Awareness;
}

export interface DocRoom {
  doc: Y.Doc;
  provider: RealtimeDocProvider;
  persistence: DocStatePersistence | null;
  /** Settles once the local copy has loaded or failed to; at once for rooms without one. */
  localLoaded: Promise<void>;
  /** Whether the local copy's database opened: false when it failed or there is no local copy. */
  localCopyOpened: Promise<boolean>;
  destroy: () => void;
}

/**
 * Settles once the local copy has loaded, or its database failed to open: the copy itself only
 * ever reports loading, so a failed open would otherwise keep the editor waiting for good.
 */
export function localCopyLoaded(copy: { whenSynced: Promise<unknown>; _db: Promise<unknown> }): Promise<void> {
  return Promise.race([copy.whenSynced.then(noop), copy._db.then(() => new Promise<void>(noop), noop)]);
}

export function openDocRoom({ room, client = supabase, canEdit, persistenceTable, awareness = false }: OpenDocRoomOptions): DocRoom {
  createPrivateChannel(room, client);
  const doc = new Y.Doc();
  const stored = canEdit && persistenceTable !== null;
  const provider = new RealtimeDocProvider(room, doc, client, {
    awareness,
    autoReconnect: true,
    broadcastThrottleMs: ROOM_BROADCAST_THROTTLE_MS,
    persistence: stored ? { table: persistenceTable, storeOutlivingPage: storeRoomUpdateOutlivingPage } : false,
  });
  if (!canEdit) sealProviderOutbound(provider);
  const persistence = provider.getPersistence();
  guardEmptyPersistence(persistence, doc);

  // A browser without a database (some private modes) works from the channel and the store alone.
  const localCopy = canEdit && typeof indexedDB !== "undefined" ? new IndexeddbPersistence(room, doc) : null;
  const localLoaded = localCopy ? localCopyLoaded(localCopy) : Promise.resolve();
  const localCopyOpened = localCopy
    ? localCopy._db.then(
        () => true,
        () => false,
      )
    : Promise.resolve(false);

  let onlineTimer: ReturnType<typeof setTimeout> | null = null;
  const storeWhenOnline = () => {
    if (onlineTimer !== null) clearTimeout(onlineTimer);
    onlineTimer = setTimeout(() => {
      onlineTimer = null;
      if (!navigator.onLine || !persistence || persistence.destroyed) return;
      persistence.storeState().catch((error: unknown) => {
        persistence.emit("error", [error instanceof Error ? error : new Error(String(error))]);
      });
    }, ONLINE_SETTLE_MS);
  };
  if (persistence) window.addEventListener("online", storeWhenOnline);

  if (!canEdit && persistenceTable !== null) {
    loadStoredRows(client, room, { table: persistenceTable, schema: "public", roomColumn: "room", stateColumn: "state" })
      .then((rows) => {
        for (const row of rows) applyRemoteDocState(doc, row.state);
      })
      .catch((error: unknown) => {
        provider.emit("error", [new Error(`${FETCH_FAILED}: ${error instanceof Error ? error.message : String(error)}`)]);
      });
  }

  return {
    doc,
    provider,
    persistence,
    localLoaded,
    localCopyOpened,
    destroy: () => {
      window.removeEventListener("online", storeWhenOnline);
      if (onlineTimer !== null) clearTimeout(onlineTimer);
      provider.destroy();
      localCopy?.destroy().catch(noop);
      doc.destroy();
    },
  };
}
