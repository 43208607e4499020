// The offline write queue: writes made without a network, kept in the signed-in user's own
// database and replayed oldest first when the connection returns.
//
// No write is lost or applied twice:
// - An entry leaves the queue only after the backend confirmed it, or after its copy was written to
//   the set-aside store (which never overwrites an earlier copy); a failed enqueue is reported to
//   the user and to the caller, never dropped silently.
// - Every follow-up of a replay (removal, retry count, setting aside) happens in one transaction
//   and only while the stored entry still carries the revision that was sent, so a newer edit
//   queued meanwhile stays and is replayed later.
// - A replayed insert carries the row's id and is ignored when that row exists; a delete is
//   idempotent; an update applies only to the row version it was made against. An entry whose
//   removal failed after it was applied is remembered and not sent again.
// - One tab replays a user's queue at a time. An entry is marked as sent right before the request
//   that may apply it goes out (a read made first, such as a guard's, applies nothing), and a
//   replay sends only an entry that no other replay marked since it was read. One still marked
//   when the next replay finds it was sent by a tab that closed before it heard back, or was a
//   write that could apply twice whose answer the network lost. Such an entry is sent again only
//   when that cannot apply it twice (see afterUnconfirmedSend); otherwise it is set aside for the
//   user.
// - Entries belong to one user and are replayed only while that user is signed in.
import { errorText, isStorageLockError } from "./storageErrors";
import { offlineStore, type OfflineKeyValue } from "./offlineStore";
import { browserReplayLock, type ReplayLock } from "./replayLock";
import { OutcomeUnknownError, type ReplayBackend } from "./replayBackend";
import { NO_REPLAY_COUNTS, replayReport, type ReplayCounts } from "./replayReport";
import { afterUnconfirmedSend, planReplay, type OfflineWriteEntry, type SetAsideReason, type SetAsideWrite } from "./writeEntries";

export const SAVED_OFFLINE_TEXT = "Saved offline. Will sync when you reconnect.";
export const MAX_REPLAY_FAILURES = 5;

export type NoticeKind = "success" | "error" | "info";
// How a replay ended: "offline" when the network stopped it with writes still waiting.
export type ReplayOutcome = "done" | "offline";

export interface WriteQueueDeps {
  currentUserId(): Promise<string | null>;
  backend: ReplayBackend;
  notify(kind: NoticeKind, text: string, description?: string): void;
  isNetworkError(error: unknown): boolean;
  now?: () => number;
  lock?: ReplayLock;
}

export class OfflineEnqueueError extends Error {
  constructor(message: string, options?: { cause?: unknown }) {
    super(message, options);
    this.name = "OfflineEnqueueError";
  }
}

const NOT_SIGNED_IN = "Sign in to keep changes offline.";
const COULD_NOT_KEEP = "Your change could not be kept offline and was not saved.";

function newId(now: number): string {
  return `${now}-${Math.random().toString(36).slice(2, 9)}`;
}

function newRevision(): string {
  return globalThis.crypto.randomUUID();
}

type Stored = OfflineWriteEntry | undefined;

const UNCONFIRMED_TEXT = "A replay sent this write and closed before the backend confirmed it";

export function createWriteQueue(deps: WriteQueueDeps) {
  const now = deps.now ?? Date.now;
  const lock = deps.lock ?? browserReplayLock;
  let running: { userId: string; promise: Promise<ReplayOutcome> } | null = null;
  // Revisions the backend confirmed but whose removal from the queue failed.
  const applied = new Set<string>();
  // The user whose last run the network stopped. The page retries such a run until one gets
  // through, and the user was told once: a retry stopped the same way, with nothing else to tell,
  // is quiet.
  let stoppedByNetwork: string | null = null;

  async function queueOf(): Promise<{ userId: string; queue: OfflineKeyValue }> {
    const userId = await deps.currentUserId();
    if (userId === null) throw new OfflineEnqueueError(NOT_SIGNED_IN);
    return { userId, queue: offlineStore(userId, "offline_write_queue") };
  }

  // Reads the entry under key, lets `next` decide what to store (undefined: remove it, null: leave
  // it), and stores that only if nothing changed the entry meanwhile; retries when something did.
  async function coalesce(
    queue: OfflineKeyValue,
    key: string,
    next: (current: Stored) => OfflineWriteEntry | undefined | null,
  ): Promise<void> {
    for (let attempt = 0; attempt < 5; attempt += 1) {
      const current = await queue.get<OfflineWriteEntry>(key);
      const value = next(current);
      if (value === null) return;
      if (await queue.replaceIf<OfflineWriteEntry>(key, (now) => now?.revision === current?.revision, value)) return;
    }
    throw new OfflineEnqueueError("The offline queue kept changing; try again.");
  }

  async function reported<T>(work: () => Promise<T>): Promise<T> {
    try {
      const result = await work();
      deps.notify("info", SAVED_OFFLINE_TEXT);
      return result;
    } catch (error) {
      console.error("[offline-queue] enqueue failed:", error);
      deps.notify("error", error instanceof OfflineEnqueueError && error.message === NOT_SIGNED_IN ? NOT_SIGNED_IN : COULD_NOT_KEEP);
      throw error instanceof OfflineEnqueueError ? error : new OfflineEnqueueError(COULD_NOT_KEEP, { cause: error });
    }
  }

  function entry(id: string, type: string, payload: Record<string, unknown>, queuedAt: number, retryCount = 0): OfflineWriteEntry {
    return { id, type, payload, queuedAt, retryCount, revision: newRevision() };
  }

  // A keyed write replaces the pending one whole, keeping the row version the first offline edit
  // was made against: later edits build on that same version.
  function enqueueOfflineWrite(type: string, payload: Record<string, unknown>, options: { coalesceKey?: string } = {}) {
    return reported(async () => {
      const { queue } = await queueOf();
      const id = options.coalesceKey ?? newId(now());
      let stored: OfflineWriteEntry | undefined;
      await coalesce(queue, id, (current) => {
        const basedOn = current?.payload.basedOn ?? payload.basedOn;
        stored = entry(id, type, basedOn === undefined ? payload : { ...payload, basedOn }, now());
        return stored;
      });
      return stored as OfflineWriteEntry;
    });
  }

  function enqueueShotUpdate(shotId: string, updates: Record<string, unknown>, basedOn?: string) {
    return reported(async () => {
      const { queue } = await queueOf();
      const insertKey = `shotsInsert:${shotId}`;
      let foldedIntoInsert = false;
      // An insert already sent may have arrived: the change then follows it as an update.
      await coalesce(queue, insertKey, (pending) => {
        if (pending?.type !== "shotsInsert" || pending.sentAt !== undefined) return null;
        foldedIntoInsert = true;
        const insertData = { ...(pending.payload.insertData as Record<string, unknown>), ...updates };
        return { ...pending, payload: { ...pending.payload, insertData }, revision: newRevision() };
      });
      if (foldedIntoInsert) return;
      const updateKey = `shotsUpdate:${shotId}`;
      await coalesce(queue, updateKey, (pending) => {
        const merged = { ...((pending?.payload.updates as Record<string, unknown> | undefined) ?? {}), ...updates };
        const base = pending?.payload.basedOn ?? basedOn;
        const payload = base === undefined ? { shotId, updates: merged } : { shotId, updates: merged, basedOn: base };
        return entry(updateKey, "shotsUpdate", payload, pending?.queuedAt ?? now());
      });
    });
  }

  function enqueueShotDelete(shotId: string) {
    return reported(async () => {
      const { queue } = await queueOf();
      const insertKey = `shotsInsert:${shotId}`;
      let cancelledInsert = false;
      // An insert already sent may have arrived, so only an unsent one is cancelled.
      await coalesce(queue, insertKey, (pending) => {
        if (pending === undefined || pending.sentAt !== undefined) return null;
        cancelledInsert = true;
        return undefined;
      });
      await coalesce(queue, `shotsUpdate:${shotId}`, (pending) => (pending === undefined ? null : undefined));
      if (cancelledInsert) return;
      await coalesce(queue, `shotsDelete:${shotId}`, () => entry(`shotsDelete:${shotId}`, "shotsDelete", { shotId }, now()));
    });
  }

  async function readEntries(queue: OfflineKeyValue): Promise<OfflineWriteEntry[]> {
    const entries: OfflineWriteEntry[] = [];
    for (const key of await queue.keys()) {
      const found = await queue.get<OfflineWriteEntry>(key);
      if (found !== undefined) entries.push(found);
    }
    // Array sort is stable, so equal times keep key order.
    return entries.sort((a, b) => a.queuedAt - b.queuedAt);
  }

  async function run(userId: string): Promise<ReplayOutcome> {
    const queue = offlineStore(userId, "offline_write_queue");
    const setAsideStore = offlineStore(userId, "offline_write_deadletter");
    const counts: ReplayCounts = { ...NO_REPLAY_COUNTS };
    // The entries' replays below set it; the cast keeps the compiler from reading it as always "done".
    let outcome = "done" as ReplayOutcome;
    const sameRevision = (sent: OfflineWriteEntry) => (stored: Stored) => stored?.revision === sent.revision;

    async function removeSent(sent: OfflineWriteEntry): Promise<void> {
      try {
        await queue.replaceIf(sent.id, sameRevision(sent), undefined);
        applied.delete(sent.revision);
      } catch (error) {
        applied.add(sent.revision);
        if (!isStorageLockError(error)) console.error("[offline-queue] removal after replay failed:", error);
      }
    }

    // Records that this revision is about to be sent; false when it must not be sent now (a
    // newer edit replaced it, another replay marked it since this one read it, or the mark could
    // not be stored).
    async function markSent(sent: OfflineWriteEntry): Promise<boolean> {
      const asRead = (stored: Stored) => sameRevision(sent)(stored) && stored?.sentAt === sent.sentAt;
      try {
        return await queue.replaceIf(sent.id, asRead, { ...sent, sentAt: now() });
      } catch (error) {
        if (!isStorageLockError(error)) console.error("[offline-queue] could not mark a write as sent:", error);
        counts.failed += 1;
        return false;
      }
    }

    // The network failed this send: the entry stands as it was before it (as read by this run).
    async function restore(sent: OfflineWriteEntry): Promise<void> {
      try {
        await queue.replaceIf(sent.id, sameRevision(sent), sent);
      } catch (error) {
        if (!isStorageLockError(error)) console.error("[offline-queue] retry write-back failed:", error);
      }
    }

    async function setAside(sent: OfflineWriteEntry, reason: SetAsideReason, lastError: string, retryCount: number) {
      const copy: SetAsideWrite = { ...sent, retryCount, deadLetteredAt: now(), lastError, reason };
      try {
        // Keyed by revision as well, so a later write set aside under the same id keeps this one.
        await setAsideStore.set(`${sent.id}#${sent.revision}`, copy);
        await queue.replaceIf(sent.id, sameRevision(sent), undefined);
        if (reason === "conflict") counts.conflicts += 1;
        else if (reason === "unconfirmed") counts.unconfirmed += 1;
        else counts.setAside += 1;
      } catch (error) {
        if (!isStorageLockError(error)) console.error("[offline-queue] dead-letter write failed:", error);
        counts.failed += 1;
      }
    }

    // The backend turned this send down, so it applied nothing; the entry keeps any mark of an
    // earlier, unconfirmed send.
    async function failed(sent: OfflineWriteEntry, error: unknown): Promise<void> {
      console.error(`[offline-queue] Failed to replay ${sent.type}:`, error);
      const retryCount = (sent.retryCount ?? 0) + 1;
      if (retryCount >= MAX_REPLAY_FAILURES) {
        await setAside(sent, "failed", errorText(error), retryCount);
        return;
      }
      try {
        await queue.replaceIf(sent.id, sameRevision(sent), { ...sent, retryCount });
      } catch (writeBack) {
        if (!isStorageLockError(writeBack)) console.error("[offline-queue] retry write-back failed:", writeBack);
      }
      counts.failed += 1;
    }

    // Replays one entry; false when the network stopped the run.
    async function replay(sent: OfflineWriteEntry): Promise<boolean> {
      if (applied.has(sent.revision)) {
        await removeSent(sent);
        return true;
      }
      const op = planReplay(sent, { nowIso: new Date(now()).toISOString(), userId });
      if (op === null) {
        await setAside(sent, "failed", `Unknown queued write type "${sent.type}"`, sent.retryCount ?? 0);
        return true;
      }
      let marked = false;
      try {
        if (sent.sentAt !== undefined) {
          const way = afterUnconfirmedSend(op);
          if (way === "keep aside") {
            await setAside(sent, "unconfirmed", UNCONFIRMED_TEXT, sent.retryCount ?? 0);
            return true;
          }
          if (way === "check the row" && op.kind === "update") {
            if (await deps.backend.holds(op)) {
              await removeSent(sent);
              counts.synced += 1;
              return true;
            }
            // Without a row version to check against, sending again could overwrite a later edit.
            if (op.basedOn === undefined) {
              await setAside(sent, "unconfirmed", UNCONFIRMED_TEXT, sent.retryCount ?? 0);
              return true;
            }
          }
        }
        const result = await deps.backend.apply(op, async () => (marked = await markSent(sent)));
        if (result === "not sent") return true;
        if (result === "applied") {
          await removeSent(sent);
          counts.synced += 1;
        } else if (result === "conflict") {
          await setAside(sent, "conflict", "The record was changed elsewhere after this edit was made", sent.retryCount ?? 0);
        } else {
          await failed(sent, new Error("No record matched this change"));
        }
        return true;
      } catch (error) {
        // Without a network nothing later can succeed either, and the write is not at fault. A
        // write that went out may still have reached the backend with only its answer lost: one
        // that could apply twice keeps its mark, so the next replay treats it as unconfirmed. A
        // failure before the mark came from a read, and the entry stands as it was read.
        if (deps.isNetworkError(error)) {
          if (marked && afterUnconfirmedSend(op) !== "keep aside") await restore(sent);
          counts.failed += 1;
          outcome = "offline";
          return false;
        }
        if (marked && error instanceof OutcomeUnknownError && afterUnconfirmedSend(op) === "keep aside") {
          await setAside(sent, "unconfirmed", error.message, sent.retryCount ?? 0);
          return true;
        }
        await failed(sent, error);
        return true;
      }
    }

    try {
      for (const sent of await readEntries(queue)) {
        if ((await deps.currentUserId()) !== userId) break;
        if (!(await replay(sent))) break;
      }
    } catch (error) {
      if (!isStorageLockError(error)) console.warn("[offline-queue] replayOfflineQueue failed:", error);
      return "done";
    }
    const onlyStopped = outcome === "offline" && counts.failed === 1 && replayReport({ ...counts, failed: 0 }) === null;
    const report = stoppedByNetwork === userId && onlyStopped ? null : replayReport(counts);
    stoppedByNetwork = outcome === "offline" ? userId : null;
    if (report !== null) deps.notify(report.kind, report.title, report.description);
    return outcome;
  }

  async function replayOfflineQueue(): Promise<ReplayOutcome> {
    let userId: string | null;
    try {
      userId = await deps.currentUserId();
    } catch {
      return "done";
    }
    if (userId === null) return "done";
    if (running !== null) {
      if (running.userId === userId) return running.promise;
      // Another user's run stops at its next entry; this user's starts after it.
      return running.promise.then(replayOfflineQueue);
    }
    const promise = lock(userId, () => run(userId))
      .catch((error: unknown): ReplayOutcome => {
        console.warn("[offline-queue] replayOfflineQueue failed:", error);
        return "done";
      })
      .finally(() => {
        running = null;
      });
    running = { userId, promise };
    return promise;
  }

  async function listSetAsideWrites(): Promise<SetAsideWrite[]> {
    const { userId } = await queueOf();
    const store = offlineStore(userId, "offline_write_deadletter");
    const found: SetAsideWrite[] = [];
    for (const key of await store.keys()) {
      const value = await store.get<SetAsideWrite>(key);
      if (value !== undefined) found.push(value);
    }
    return found.sort((a, b) => a.deadLetteredAt - b.deadLetteredAt);
  }

  // Puts a set-aside write back in the queue with a fresh retry count. `overwrite` drops the row
  // version a conflicting edit was based on, so it replaces what others wrote meanwhile. A newer
  // pending write under the same id wins: the set-aside copy then stays where it is.
  async function requeueSetAsideWrite(write: SetAsideWrite, options: { overwrite?: boolean } = {}): Promise<boolean> {
    const { userId, queue } = await queueOf();
    const payload = { ...write.payload };
    if (options.overwrite) delete payload.basedOn;
    const back = entry(write.id, write.type, payload, now());
    if (!(await queue.replaceIf<OfflineWriteEntry>(write.id, (current) => current === undefined, back))) return false;
    await offlineStore(userId, "offline_write_deadletter").remove(`${write.id}#${write.revision}`);
    return true;
  }

  return {
    enqueueOfflineWrite,
    enqueueDocumentContent: (documentId: string, content: unknown, basedOn?: string) =>
      enqueueOfflineWrite("updateDocumentContent", basedOn === undefined ? { documentId, content } : { documentId, content, basedOn }, {
        coalesceKey: `documentContent:${documentId}`,
      }),
    enqueueScriptRawContent: (scriptId: string, rawContent: string, basedOn?: string) =>
      enqueueOfflineWrite("updateScriptRawContent", basedOn === undefined ? { scriptId, rawContent } : { scriptId, rawContent, basedOn }, {
        coalesceKey: `scriptRawContent:${scriptId}`,
      }),
    enqueueShotInsert: (row: Record<string, unknown> & { id: string }) =>
      enqueueOfflineWrite("shotsInsert", { insertData: row }, { coalesceKey: `shotsInsert:${row.id}` }),
    enqueueShotUpdate,
    enqueueShotDelete,
    replayOfflineQueue,
    listSetAsideWrites,
    requeueSetAsideWrite,
  };
}

export type WriteQueue = ReturnType<typeof createWriteQueue>;
