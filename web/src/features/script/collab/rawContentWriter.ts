// Writes a script's text form back to the script row after its shared document changes, so every
// surface outside the editor reads the screenplay as Fountain text.
//
// Guarantees, checked against every rule below:
// - Writes run one at a time; a newer text waits behind the one in flight and replaces any older
//   waiting text, so the last text stored is always the newest one this client produced.
// - An editor that never held content never blanks a stored script; emptying a script that had
//   text goes through the backend's snapshot-and-clear, never a plain empty write.
// - A failed write forgets its text, so the next flush writes it again.
// - Nothing is written before seeding enabled the writer, while the script is locked, or after
//   the writer was destroyed.
import type * as Y from "yjs";

import type { FlushResult } from "../editor/scriptDocSource";
import { screenplayToFountain } from "../model/fountainWriter";
import type { ScreenplayDocument } from "../model/screenplayDocument";

export const RAW_CONTENT_DEBOUNCE_MS = 5_000;
/** Document changes of this origin (version bookkeeping) are not the writer's to store. */
export const SNAPSHOT_ORIGIN = "snapshot";

export type WriterRefusal = "destroyed" | "not-ready" | "locked" | "queued-offline";

/** What the writer needs of the world: time, connectivity and the backend's three writes. */
export interface RawContentWriterEnv {
  setTimer(run: () => void, ms: number): unknown;
  clearTimer(handle: unknown): void;
  now(): Date;
  isOnline(): boolean;
  isSignedIn(): Promise<boolean>;
  /** Keeps the text for replay after reconnecting; one pending text per script. */
  queueOffline(scriptId: string, text: string): Promise<void>;
  storeText(scriptId: string, text: string, updatedAt: string): Promise<void>;
  /** Keeps a snapshot of the stored text, then empties it. */
  snapshotAndClear(scriptId: string): Promise<void>;
  /** Calls `flush` when the page is hidden or left, or the browser comes back online; returns the removal. */
  watchFlushMoments(flush: () => void): () => void;
}

export interface RawContentWriterOptions {
  debounceMs?: number;
  onPending?: (pending: boolean) => void;
  onSaved?: (at: Date) => void;
  onError?: (error: Error) => void;
}

export interface RawContentWriter {
  schedule(): void;
  flush(): Promise<FlushResult>;
  destroy(): void;
  enableFlush(): void;
  setLocked(locked: boolean): void;
}

/** The editor as the writer reads it: its current document. */
export interface WriterEditor {
  getJSON(): unknown;
}

const OK: FlushResult = { ok: true };
const OK_PROMISE = Promise.resolve(OK);
const refused = (reason: WriterRefusal | string): FlushResult => ({ ok: false, reason });

function errorOf(error: unknown): Error {
  if (error instanceof Error) return error;
  const message = typeof error === "object" && error && "message" in error ? String((error as { message: unknown }).message) : "";
  return new Error(message || "write-failed");
}

interface Write {
  text: string;
  done: Promise<FlushResult>;
}

export function createRawContentWriter(
  editor: WriterEditor,
  doc: Y.Doc,
  scriptId: string,
  options: RawContentWriterOptions,
  env: RawContentWriterEnv,
): RawContentWriter {
  const debounceMs = options.debounceMs ?? RAW_CONTENT_DEBOUNCE_MS;
  let enabled = false;
  let locked = false;
  let destroyed = false;
  let timer: unknown = null;
  let lastText: string | null = null;
  let wroteContent = false;
  let inFlight: Write | null = null;
  let waiting: Write | null = null;

  const cancelTimer = () => {
    if (timer !== null) env.clearTimer(timer);
    timer = null;
  };

  const write = async (text: string): Promise<FlushResult> => {
    if (!env.isOnline() && (await env.isSignedIn())) {
      await env.queueOffline(scriptId, text);
      options.onSaved?.(env.now());
      return refused("queued-offline");
    }
    if (text === "") await env.snapshotAndClear(scriptId);
    else await env.storeText(scriptId, text, env.now().toISOString());
    options.onSaved?.(env.now());
    return OK;
  };

  const start = (text: string): Promise<FlushResult> => {
    const done = write(text).catch((raw: unknown) => {
      const error = errorOf(raw);
      if (lastText === text) lastText = null;
      options.onError?.(error);
      return refused(error.message);
    });
    const current: Write = { text, done };
    inFlight = current;
    void done.then(() => {
      if (inFlight === current) inFlight = null;
      if (!inFlight && !waiting) options.onPending?.(false);
    });
    return done;
  };

  // A text that arrives while a write is in flight waits for it; a newer one takes the waiting
  // one's place, and whoever asked for the older text gets the newer one's result.
  const enqueue = (text: string): Promise<FlushResult> => {
    if (waiting) {
      waiting.text = text;
      return waiting.done;
    }
    if (!inFlight) {
      options.onPending?.(true);
      return start(text);
    }
    const entry: Write = { text, done: OK_PROMISE };
    entry.done = inFlight.done.then(() => {
      waiting = null;
      return start(entry.text);
    });
    waiting = entry;
    return entry.done;
  };

  const flush = async (): Promise<FlushResult> => {
    if (destroyed) return refused("destroyed");
    if (!enabled) return refused("not-ready");
    if (locked) return refused("locked");
    cancelTimer();
    const text = screenplayToFountain(editor.getJSON() as ScreenplayDocument);
    if (text === lastText) return waiting?.text === text ? waiting.done : inFlight?.text === text ? inFlight.done : OK;
    if (text === "" && !wroteContent) return OK;
    lastText = text;
    if (text !== "") wroteContent = true;
    return enqueue(text);
  };

  const schedule = () => {
    if (destroyed) return;
    cancelTimer();
    timer = env.setTimer(() => {
      timer = null;
      void flush();
    }, debounceMs);
  };

  const onDocUpdate = (_update: Uint8Array, origin: unknown) => {
    if (origin !== SNAPSHOT_ORIGIN) schedule();
  };
  doc.on("update", onDocUpdate);
  const stopWatching = env.watchFlushMoments(() => void flush());

  return {
    schedule,
    flush,
    destroy: () => {
      destroyed = true;
      cancelTimer();
      doc.off("update", onDocUpdate);
      stopWatching();
    },
    enableFlush: () => {
      enabled = true;
    },
    setLocked: (next) => {
      locked = next;
    },
  };
}
