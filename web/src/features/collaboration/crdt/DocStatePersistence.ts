// Keeps a CRDT document's state in the backend's state table: loads every stored row of the room
// on creation, and stores the whole state again one quiet second after any change, local or
// remote. Each store lists the rows it was merged from, which the backend then removes.
import type { SupabaseClient } from "@supabase/supabase-js";
import { ObservableV2 } from "lib0/observable";
import * as Y from "yjs";
import { base64ToBytes, bytesToBase64 } from "./base64";
import { deleteStoredRows, loadStoredRows, storeRoomState, type StateTable } from "./storedStates";

export interface PersistenceOptions {
  table?: string;
  schema?: string;
  roomColumn?: string;
  stateColumn?: string;
  /** Quiet time after the last change before the state is stored, in milliseconds. */
  storeTimeout?: number;
}

type PersistenceEvents = {
  synced: () => void;
  error: (error: Error) => void;
};

export const FETCH_FAILED = "Failed to fetch persisted state";
const STORE_FAILED = "Failed to persist state";
const CLEAR_FAILED = "Failed to clear persisted data";

const messageOf = (error: unknown): string | undefined => (error instanceof Error ? error.message : undefined);

export class DocStatePersistence extends ObservableV2<PersistenceEvents> {
  readonly room: string;
  readonly doc: Y.Doc;
  readonly client: SupabaseClient;
  readonly where: StateTable;
  readonly storeTimeout: number;
  synced = false;
  destroyed = false;

  private storeTimer: ReturnType<typeof setTimeout> | null = null;
  // The rows the next store replaces: those loaded and not yet merged away, then the last stored.
  private replaces = new Set<number>();
  // Stores run one after another, so each lists the row the one before it wrote.
  private storing: Promise<void> = Promise.resolve();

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
    doc.on("update", this.handleUpdate);
    doc.on("destroy", this.handleDocDestroyed);
    void this.load();
  }

  /** Stores the document's whole state in place of the rows it already contains. */
  storeState(): Promise<void> {
    const next = this.storing.then(() => this.writeState());
    this.storing = next.catch(() => undefined);
    return next;
  }

  /** Stops storing; a change still waiting for its store is stored now. */
  destroy(): void {
    const pending = this.storeTimer !== null;
    this.cancelStore();
    this.doc.off("update", this.handleUpdate);
    this.doc.off("destroy", this.handleDocDestroyed);
    this.destroyed = true;
    if (pending) this.storeReportingErrors();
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
    const state = bytesToBase64(Y.encodeStateAsUpdate(this.doc));
    const replaces = [...this.replaces];
    try {
      const seq = await storeRoomState(this.client, this.room, state, replaces, this.where.schema);
      this.replaces = new Set([seq]);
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

  private readonly handleUpdate = (_update: Uint8Array, origin: unknown): void => {
    if (origin === this) return;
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
