// What the editor needs of the script's collaborative room, handed in by whoever opened it: the
// shared document, its awareness, how the channel and the stored state stand, and the writer of
// the script's text form when there is one.
import type { Awareness } from "y-protocols/awareness";
import type * as Y from "yjs";

export type ChannelStatus = "connecting" | "connected" | "disconnected";

export type FlushResult = { ok: true } | { ok: false; reason: string };

/** The writer of the script's text form, as the editor drives it. */
export interface ScriptTextWriter {
  flush(): Promise<FlushResult>;
  /** Called once the document has been seeded (or found to need none). */
  enableFlush(): void;
  setLocked(locked: boolean): void;
}

export interface ScriptDocSource {
  /** null while the document is not available yet. */
  doc: Y.Doc | null;
  awareness: Awareness | null;
  status: ChannelStatus;
  /** The stored state could not be loaded. */
  persistenceError: string | null;
  /** The stored state has been fetched (or there is no store) and the local copy loaded. */
  contentReady: boolean;
  /** Absent for read-only viewers. */
  writer?: ScriptTextWriter;
}

export interface EditorUser {
  id: string;
  name: string;
  color: string;
}
