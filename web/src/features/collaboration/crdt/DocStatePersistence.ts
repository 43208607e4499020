// Keeps a CRDT document's state in the backend's state table: loads every stored row of the room
// on creation, and stores the whole state again one quiet second after any change, local or
// remote. Each store lists the rows it was merged from, which the backend then removes.
// When the page is hidden or left, or the persistence ends, what has changed since the last
// store goes out at once as one small update, with a request that outlives the page: the tab
// may be gone before an ordinary store would have reached the network.
import type { SupabaseClient } from "@supabase/supabase-js";
import { ObservableV2 } from "lib0/observable";
import * as Y from "yjs";
import { base64ToBytes, bytesToBase64 } from "./base64";
import { EMPTY_STATE_BYTES } from "./docState";
import { deleteStoredRows, loadStoredRows, storeRoomState, type StateTable } from "./storedStates";

export interface PersistenceOptions {
  table?: string;
  schema?: string;
  roomColumn?: string;
  stateColumn?: string;
  /** Quiet time after the last change before the state is stored, in milliseconds. */
  storeTimeout?: number;
  /**
   * Appends an update with a request that outlives the page, answering its row's seq; null when
   * it cannot be sent so, and the persistence then stores the ordinary way.
   */
  storeOutlivingPage?: OutlivingStore;
}

export type OutlivingStore = (room: string, update: string, schema: string) => Promise<number> | null;

type PersistenceEvents = {
  synced: () => void;
  error: (error: Error) => void;
};

export const FETCH_FAILED = "Failed to fetch persisted state";
export const STORE_FAILED = "Failed to persist state";
const CLEAR_FAILED = "Failed to clear persisted data";

const messageOf = (error: unknown): string | undefined => (error instanceof Error ? error.message : undefined);

export class DocStatePersistence extends ObservableV2<PersistenceEvents> {
  readonly room: string;
  readonly doc: Y.Doc;
  readonly client: SupabaseClient;
  readonly where: StateTable;
  readonly storeTimeout: number;
  private readonly storeOutlivingPage: OutlivingStore | null;
  synced = false;
  destroyed = false;

  private storeTimer: ReturnType<typeof setTimeout> | null = null;
  // The rows the next store replaces: those loaded and not yet merged away, then the last stored.
  private replaces = new Set<number>();
  // Stores run one after another, so each lists the row the one before it wrote.
  private storing: Promise<void> = Promise.resolve();
  // Changes are counted; `stored` is the count the last successful store held, whose state
  // vector is `storedVector`, and `sentOnLeaving` the count the last leaving update held.
  private changes = 0;
  private stored = 0;
  private storedVector: Uint8Array | null = null;
  private sentOnLeaving = 0;

  constructor(room: string, doc: Y.Doc, client: SupabaseClient, options: PersistenceOptions = {}) {
    super();
    this.room = room;
    this.doc = doc;
    this.client = client;
    this.where = {
      table: options.table ?? "yjs_documents",
      schema: options.schema ?? "public",
      roomColumn: options.roomColumn ?? "room",
      stateColumn: options.stateColumn ?? "state",
    };
    this.storeTimeout = options.storeTimeout ?? 1000;
    this.storeOutlivingPage = options.storeOutlivingPage ?? null;
    doc.on("update", this.handleUpdate);
    doc.on("destroy", this.handleDocDestroyed);
    if (typeof window !== "undefined") {
      window.addEventListener("pagehide", this.storeBeforeLeaving);
      document.addEventListener("visibilitychange", this.handleVisibility);
    }
    void this.load();
  }

  /** Stores the document's whole state in place of the rows it already contains. */
  storeState(): Promise<void> {
    const next = this.storing.then(() => this.writeState());
    this.storing = next.catch(() => undefined);
    return next;
  }

  /** Stops storing; a change not stored yet is stored now. */
  destroy(): void {
    if (this.destroyed) return;
    this.cancelStore();
    this.storeBeforeLeaving();
    this.doc.off("update", this.handleUpdate);
    this.doc.off("destroy", this.handleDocDestroyed);
    if (typeof window !== "undefined") {
      window.removeEventListener("pagehide", this.storeBeforeLeaving);
      document.removeEventListener("visibilitychange", this.handleVisibility);
    }
    this.destroyed = true;
  }

  /** Destroys the persistence and deletes every stored row of the room. */
  async clearData(): Promise<void> {
    this.destroy();
    await this.storing;
    try {
      await deleteStoredRows(this.client, this.room, this.where);
    } catch (error) {
      throw new Error(`${CLEAR_FAILED}: ${messageOf(error) ?? String(error)}`, { cause: error });
    }
  }

  private async load(): Promise<void> {
    try {
      const rows = await loadStoredRows(this.client, this.room, this.where).catch((error: unknown) => {
        this.emit("error", [new Error(`${FETCH_FAILED}: ${messageOf(error) ?? String(error)}`)]);
        return [];
      });
      if (this.destroyed) return;
      for (const row of rows) {
        try {
          Y.applyUpdate(this.doc, base64ToBytes(row.state), this);
          this.replaces.add(row.seq);
        } catch (error) {
          // A row that does not apply stays stored: it is not merged into the next store.
          this.emit("error", [new Error(`${FETCH_FAILED}: stored row ${row.seq} does not apply (${messageOf(error) ?? String(error)})`)]);
        }
      }
      await this.storeState();
    } catch (error) {
      this.emit("error", [error instanceof Error ? error : new Error(FETCH_FAILED)]);
    }
    if (this.destroyed) return;
    this.synced = true;
    this.emit("synced", []);
  }

  private async writeState(): Promise<void> {
    const changes = this.changes;
    const vector = Y.encodeStateVector(this.doc);
    const state = bytesToBase64(Y.encodeStateAsUpdate(this.doc));
    const replaces = [...this.replaces];
    try {
      const seq = await storeRoomState(this.client, this.room, state, replaces, this.where.schema);
      // Rows written while this store ran (a leaving update) stay listed for the next one.
      for (const replaced of replaces) this.replaces.delete(replaced);
      this.replaces.add(seq);
      this.stored = changes;
      this.storedVector = vector;
    } catch (error) {
      throw new Error(`${STORE_FAILED}: ${messageOf(error) ?? String(error)}`, { cause: error });
    }
  }

  private storeReportingErrors(): void {
    this.storeState().catch((error: unknown) => {
      this.emit("error", [error instanceof Error ? error : new Error(STORE_FAILED)]);
    });
  }

  private cancelStore(): void {
    if (this.storeTimer !== null) clearTimeout(this.storeTimer);
    this.storeTimer = null;
  }

  // The changes since the last store, sent as one update that needs no earlier row removed: it
  // is small enough for a request that outlives the page, and the next store merges it away.
  // Without such a request, or when it fails while the page lives on, the ordinary store runs.
  private readonly storeBeforeLeaving = (): void => {
    if (this.destroyed || this.changes === this.stored || this.changes === this.sentOnLeaving) return;
    const changes = this.changes;
    const update = this.storedVector ? Y.encodeStateAsUpdate(this.doc, this.storedVector) : Y.encodeStateAsUpdate(this.doc);
    if (update.length <= EMPTY_STATE_BYTES) return;
    const sent = this.storeOutlivingPage?.(this.room, bytesToBase64(update), this.where.schema) ?? null;
    if (!sent) {
      this.storeReportingErrors();
      return;
    }
    this.sentOnLeaving = changes;
    sent.then(
      (seq) => this.replaces.add(seq),
      () => {
        if (this.sentOnLeaving === changes) this.sentOnLeaving = 0;
        this.storeReportingErrors();
      },
    );
  };

  private readonly handleVisibility = (): void => {
    if (document.visibilityState === "hidden") this.storeBeforeLeaving();
  };

  private readonly handleUpdate = (_update: Uint8Array, origin: unknown): void => {
    if (origin === this) return;
    this.changes += 1;
    this.cancelStore();
    this.storeTimer = setTimeout(() => {
      this.storeTimer = null;
      this.storeReportingErrors();
    }, this.storeTimeout);
  };

  private readonly handleDocDestroyed = (): void => {
    this.destroy();
  };
}
