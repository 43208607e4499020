import "fake-indexeddb/auto";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { offlineStore } from "../offlineStore";
import { OutcomeUnknownError } from "../replayBackend";
import { createWriteQueue, SAVED_OFFLINE_TEXT, type NoticeKind } from "../writeQueue";
import type { OfflineWriteEntry } from "../writeEntries";
import { fakeBackend } from "@/test/fakeOfflineBackend";

let userCounter = 0;

function first<T>(list: readonly T[]): T {
  const item = list[0];
  if (item === undefined) throw new Error("expected at least one item");
  return item;
}

function setup() {
  const fake = fakeBackend();
  const notices: Array<[NoticeKind, string] | [NoticeKind, string, string]> = [];
  const session = { userId: `user-${++userCounter}-${Date.now()}` as string | null };
  let clock = 1_000;
  const queue = createWriteQueue({
    currentUserId: async () => session.userId,
    backend: fake.backend,
    notify: (kind, text, description) => notices.push(description === undefined ? [kind, text] : [kind, text, description]),
    isNetworkError: (error) => error instanceof TypeError && error.message === "Failed to fetch",
    now: () => (clock += 10),
  });
  const stored = async () => {
    if (session.userId === null) return [];
    const kv = offlineStore(session.userId, "offline_write_queue");
    const entries = await Promise.all((await kv.keys()).map((key) => kv.get<OfflineWriteEntry>(key)));
    return entries.filter((entry): entry is OfflineWriteEntry => entry !== undefined);
  };
  // Leaves an entry as a replay in a tab that closed leaves it: sent, never confirmed.
  const leftSent = async (entry: Omit<OfflineWriteEntry, "revision" | "queuedAt">) => {
    if (session.userId === null) throw new Error("no user");
    const value: OfflineWriteEntry = { ...entry, queuedAt: 500, revision: `r-${entry.id}`, sentAt: 900 };
    await offlineStore(session.userId, "offline_write_queue").set(entry.id, value);
  };
  return { fake, notices, session, queue, stored, leftSent };
}

beforeEach(() => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  vi.spyOn(console, "warn").mockImplementation(() => {});
});

describe("offline write queue", () => {
  it("replays oldest first, once each, and reports the sync", async () => {
    const { fake, notices, queue, stored } = setup();
    await queue.enqueueShotInsert({ id: "s1", title: "Wide" });
    await queue.enqueueDocumentContent("d1", { blocks: 1 });
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t1" });
    expect(notices.filter(([, text]) => text === SAVED_OFFLINE_TEXT)).toHaveLength(3);
    fake.table("documents").set("d1", { id: "d1" });

    await Promise.all([queue.replayOfflineQueue(), queue.replayOfflineQueue()]);
    await queue.replayOfflineQueue();

    expect(fake.calls.map((op) => op.kind + ":" + ("table" in op ? op.table : op.fn))).toEqual([
      "insert:shots",
      "update:documents",
      "delete:camera_report_takes",
    ]);
    expect(await stored()).toEqual([]);
    expect(notices.at(-1)).toEqual(["success", "Synced 3 offline changes"]);
  });

  it("keeps one document entry with the later content and the first edit's row version", async () => {
    const { queue, stored } = setup();
    await queue.enqueueDocumentContent("d1", "first", "v7");
    await queue.enqueueDocumentContent("d1", "second", "v9");
    const entry = first(await stored());
    expect(await stored()).toHaveLength(1);
    expect(entry.payload).toEqual({ documentId: "d1", content: "second", basedOn: "v7" });
  });

  it("folds shot edits into a pending insert and cancels both on delete without calling the backend", async () => {
    const { fake, queue, stored } = setup();
    await queue.enqueueShotInsert({ id: "s1", title: "Wide" });
    await queue.enqueueShotUpdate("s1", { title: "Close" });
    await queue.enqueueShotUpdate("s1", { lens: "50mm" });
    expect(first(await stored()).payload.insertData).toEqual({ id: "s1", title: "Close", lens: "50mm" });
    await queue.enqueueShotDelete("s1");
    expect(await stored()).toEqual([]);
    await queue.replayOfflineQueue();
    expect(fake.calls).toEqual([]);
  });

  it("merges updates of an existing shot and replaces them with a delete", async () => {
    const { queue, stored } = setup();
    await queue.enqueueShotUpdate("s2", { title: "A" });
    const original = first(await stored());
    await queue.enqueueShotUpdate("s2", { lens: "35mm" });
    const merged = first(await stored());
    expect(merged).toMatchObject({ queuedAt: original.queuedAt, retryCount: 0, payload: { updates: { title: "A", lens: "35mm" } } });
    await queue.enqueueShotDelete("s2");
    expect((await stored()).map((entry) => entry.id)).toEqual(["shotsDelete:s2"]);
  });

  it("keeps an entry through a lost network without counting it against it, then syncs it", async () => {
    const { fake, notices, queue, stored } = setup();
    fake.table("shots").set("s3", { id: "s3" });
    await queue.enqueueShotUpdate("s3", { title: "B" });
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t9" });
    const lost = new TypeError("Failed to fetch");
    fake.failNext(lost, lost);

    expect(await queue.replayOfflineQueue()).toBe("offline");
    expect(fake.calls).toHaveLength(1);
    expect((await stored()).map((entry) => entry.retryCount)).toEqual([0, 0]);
    expect(notices.at(-1)).toEqual(["error", "1 change failed to sync, will retry"]);
    // The page's retry, stopped the same way, does not tell the user again.
    const told = notices.length;
    expect(await queue.replayOfflineQueue()).toBe("offline");
    expect(notices).toHaveLength(told);

    expect(await queue.replayOfflineQueue()).toBe("done");
    expect(await stored()).toEqual([]);
    expect(fake.table("shots").get("s3")).toMatchObject({ title: "B" });
    expect(notices.at(-1)).toEqual(["success", "Synced 2 offline changes"]);
  });

  it("tells of a retry stopped by the network when it has more to say", async () => {
    const { fake, notices, queue } = setup();
    fake.table("shots").set("s4", { id: "s4" });
    await queue.enqueueShotUpdate("s4", { title: "D" });
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t8" });
    const lost = new TypeError("Failed to fetch");
    fake.failNext(lost);
    await queue.replayOfflineQueue();
    // This retry gets the first write through before the network goes again.
    fake.failNext(null, lost);
    expect(await queue.replayOfflineQueue()).toBe("offline");
    expect(notices.at(-1)).toEqual(["error", "1 change failed to sync, will retry", "Synced 1 offline change."]);
  });

  it("retries a write the backend refuses and sets it aside, recoverably, at its fifth failure", async () => {
    const { fake, notices, queue, stored } = setup();
    await queue.enqueueOfflineWrite("deleteReport", { reportId: "r1" });
    const refusal = { code: "42501", message: "permission denied for table camera_reports" };
    fake.failNext(refusal, refusal, refusal, refusal, refusal);
    for (let run = 1; run <= 4; run += 1) {
      await queue.replayOfflineQueue();
      expect(first(await stored()).retryCount).toBe(run);
    }
    await queue.replayOfflineQueue();
    expect(await stored()).toEqual([]);
    expect(notices.at(-1)).toEqual(["error", "1 change could not be synced and was set aside"]);
    const aside = first(await queue.listSetAsideWrites());
    expect(aside).toMatchObject({ retryCount: 5, reason: "failed", lastError: refusal.message, type: "deleteReport" });
    expect(aside.deadLetteredAt).toEqual(expect.any(Number));

    expect(await queue.requeueSetAsideWrite(aside)).toBe(true);
    await queue.replayOfflineQueue();
    expect(await queue.listSetAsideWrites()).toEqual([]);
    expect(notices.at(-1)).toEqual(["success", "Synced 1 offline change"]);
  });

  it("keeps an update that matches no row as failed and tells the user", async () => {
    const { notices, queue, stored } = setup();
    await queue.enqueueShotUpdate("gone", { title: "C" });
    await queue.replayOfflineQueue();
    expect(await stored()).toMatchObject([{ id: "shotsUpdate:gone", retryCount: 1 }]);
    expect(notices.at(-1)).toEqual(["error", "1 change failed to sync, will retry"]);
  });

  it("sets aside a whole-text write whose row changed since, and can overwrite on request", async () => {
    const { fake, notices, queue, stored } = setup();
    fake.table("documents").set("d2", { id: "d2", content: "theirs", updated_at: "v-new" });
    await queue.enqueueDocumentContent("d2", "mine", "v-old");
    await queue.replayOfflineQueue();
    expect(await stored()).toEqual([]);
    expect(fake.table("documents").get("d2")).toMatchObject({ content: "theirs" });
    expect(notices.at(-1)?.[1]).toBe("1 change was set aside because the record was edited elsewhere meanwhile");

    const conflict = first(await queue.listSetAsideWrites());
    expect(conflict.reason).toBe("conflict");
    await queue.requeueSetAsideWrite(conflict, { overwrite: true });
    await queue.replayOfflineQueue();
    expect(fake.table("documents").get("d2")).toMatchObject({ content: "mine" });
  });

  it("keeps a newer edit queued while its older version was being replayed", async () => {
    const { fake, queue, stored } = setup();
    fake.table("documents").set("d3", { id: "d3" });
    await queue.enqueueDocumentContent("d3", "old");
    const apply = fake.backend.apply;
    fake.backend.apply = (op, sending) => {
      fake.backend.apply = apply;
      return apply(op, async () => {
        const go = await sending();
        await queue.enqueueDocumentContent("d3", "new");
        return go;
      });
    };
    await queue.replayOfflineQueue();
    expect((await stored()).map((entry) => entry.payload.content)).toEqual(["new"]);
  });

  it("never replays one user's writes for another and keeps them for their owner", async () => {
    const { fake, session, queue } = setup();
    const owner = session.userId;
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t1" });
    session.userId = `${owner}-other`;
    await queue.replayOfflineQueue();
    expect(fake.calls).toEqual([]);
    expect(await queue.listSetAsideWrites()).toEqual([]);

    session.userId = null;
    await expect(queue.enqueueOfflineWrite("deleteTake", { takeId: "t2" })).rejects.toThrow("Sign in to keep changes offline.");

    session.userId = owner;
    await queue.replayOfflineQueue();
    expect(fake.calls).toHaveLength(1);
  });

  it("stops a run when the user changes in the middle of it", async () => {
    const { fake, session, queue, stored } = setup();
    const owner = session.userId;
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t1" });
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t2" });
    const apply = fake.backend.apply;
    fake.backend.apply = async (op, sending) => {
      session.userId = "someone-else";
      return apply(op, sending);
    };
    await queue.replayOfflineQueue();
    expect(fake.calls).toHaveLength(1);
    session.userId = owner;
    expect(await stored()).toHaveLength(1);
  });

  it("reports an enqueue that could not be stored", async () => {
    const { notices, queue } = setup();
    const put = vi.spyOn(IDBObjectStore.prototype, "put").mockImplementation(() => {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    });
    await expect(queue.enqueueDocumentContent("d4", "text")).rejects.toThrow("could not be kept offline");
    put.mockRestore();
    expect(notices.at(-1)).toEqual(["error", "Your change could not be kept offline and was not saved."]);
  });

  it("tells both how many changes failed and how many were saved, in one notice", async () => {
    const { fake, notices, queue } = setup();
    fake.table("documents").set("d5", { id: "d5" });
    await queue.enqueueDocumentContent("d5", "text");
    await queue.enqueueShotUpdate("gone", { title: "D" });
    await queue.enqueueOfflineWrite("deleteTake", { takeId: "t5" });
    await queue.replayOfflineQueue();
    expect(notices.at(-1)).toEqual(["error", "1 change failed to sync, will retry", "Synced 2 offline changes."]);
  });

  const shot = { id: "s9", shot_number: "1A", description: "Wide" };
  it.each([
    ["an insert", { type: "shotsInsert", payload: { insertData: shot } }, undefined, true, "Synced 1 offline change"],
    ["a delete", { type: "shotsDelete", payload: { shotId: "s9" } }, shot, true, "Synced 1 offline change"],
    [
      "an update the row already holds",
      { type: "shotsUpdate", payload: { shotId: "s9", updates: { description: "Dusk" } } },
      { ...shot, description: "Dusk", updated_at: "v-later" },
      false,
      "Synced 1 offline change",
    ],
    [
      "an update the row does not hold",
      { type: "shotsUpdate", payload: { shotId: "s9", updates: { description: "Dusk" } } },
      { ...shot, updated_at: "v-later" },
      false,
      "1 change may already have been saved and was set aside so as not to save twice",
    ],
    [
      "an update made against the row version still stored",
      { type: "updateDocumentContent", payload: { documentId: "s9", content: "new", basedOn: "v-base" } },
      { id: "s9", content: "old", updated_at: "v-base" },
      true,
      "Synced 1 offline change",
    ],
    [
      "an update made against a row version edited since",
      { type: "updateDocumentContent", payload: { documentId: "s9", content: "new", basedOn: "v-base" } },
      { id: "s9", content: "theirs", updated_at: "v-theirs" },
      true,
      "1 change was set aside because the record was edited elsewhere meanwhile",
    ],
    [
      "a database function",
      { type: "addTake", payload: { reportShotId: "rs1", projectId: "p1" } },
      undefined,
      false,
      "1 change may already have been saved and was set aside so as not to save twice",
    ],
  ])("after a closed tab sent %s unconfirmed, sends it again only when that is safe", async (_, write, row, sentAgain, notice) => {
    const { fake, notices, queue, stored, leftSent } = setup();
    const table = write.type === "updateDocumentContent" ? "documents" : "shots";
    if (row !== undefined) fake.table(table).set(row.id, row);
    await leftSent({ id: `${write.type}:s9`, ...write });

    await queue.replayOfflineQueue();

    expect(fake.calls.length > 0).toBe(sentAgain);
    expect(await stored()).toEqual([]);
    expect(notices.at(-1)?.[1]).toBe(notice);
  });

  it("keeps a write the backend turned down marked when an earlier send went unconfirmed", async () => {
    const { fake, queue, stored, leftSent } = setup();
    await leftSent({ id: "deleteTake:t7", type: "deleteTake", payload: { takeId: "t7" } });
    fake.failNext({ code: "42501", message: "permission denied" });
    await queue.replayOfflineQueue();
    expect(await stored()).toMatchObject([{ id: "deleteTake:t7", retryCount: 1, sentAt: 900 }]);
  });

  it("neither folds an edit into nor cancels an insert that a replay already sent", async () => {
    const { queue, stored, leftSent } = setup();
    await leftSent({ id: "shotsInsert:s8", type: "shotsInsert", payload: { insertData: { id: "s8", description: "Wide" } } });
    await queue.enqueueShotUpdate("s8", { description: "Close" });
    await queue.enqueueShotDelete("s8");
    expect((await stored()).map((entry) => entry.id).sort()).toEqual(["shotsDelete:s8", "shotsInsert:s8"]);
    expect((await stored()).find((entry) => entry.id === "shotsInsert:s8")?.payload.insertData).toEqual({ id: "s8", description: "Wide" });
  });

  it("marks a write as sent while it is on its way and restores it when the network fails", async () => {
    const { fake, queue, stored } = setup();
    fake.table("shots").set("s6", { id: "s6" });
    await queue.enqueueShotUpdate("s6", { title: "E" });
    const seen: Array<number | undefined> = [];
    const apply = fake.backend.apply;
    fake.backend.apply = async (_op, sending) => {
      await sending();
      seen.push((await stored())[0]?.sentAt);
      throw new TypeError("Failed to fetch");
    };
    expect(await queue.replayOfflineQueue()).toBe("offline");
    fake.backend.apply = apply;
    expect(seen).toEqual([expect.any(Number)]);
    expect((await stored())[0]?.sentAt).toBeUndefined();
  });

  it("never runs a database function again when the network lost its answer", async () => {
    const { fake, notices, queue, stored } = setup();
    await queue.enqueueOfflineWrite("addTake", { reportShotId: "rs3", projectId: "p3" });
    const apply = fake.backend.apply;
    // The call reaches the backend and runs; the connection drops before the answer comes back.
    fake.backend.apply = async (op, sending) => {
      fake.backend.apply = apply;
      await apply(op, sending);
      throw new TypeError("Failed to fetch");
    };
    expect(await queue.replayOfflineQueue()).toBe("offline");
    expect(await queue.replayOfflineQueue()).toBe("done");

    expect(fake.calls).toHaveLength(1);
    expect(await stored()).toEqual([]);
    expect((await queue.listSetAsideWrites()).map((write) => write.reason)).toEqual(["unconfirmed"]);
    expect(notices.at(-1)?.[1]).toBe("1 change may already have been saved and was set aside so as not to save twice");
  });

  it("sets a database function aside when the backend cannot tell whether it ran, and sends an insert again", async () => {
    const { fake, queue } = setup();
    await queue.enqueueOfflineWrite("addTake", { reportShotId: "rs4", projectId: "p4" });
    await queue.enqueueShotInsert({ id: "s4", title: "Insert" });
    const unknown = () => new OutcomeUnknownError({ cause: { code: "08007" } });
    fake.failNext(unknown(), unknown());
    expect(await queue.replayOfflineQueue()).toBe("done");
    expect(await queue.replayOfflineQueue()).toBe("done");

    expect(fake.calls.map((call) => call.kind)).toEqual(["rpc", "insert", "insert"]);
    expect(fake.table("shots").has("s4")).toBe(true);
    const aside = await queue.listSetAsideWrites();
    expect(aside.map((write) => [write.type, write.reason])).toEqual([["addTake", "unconfirmed"]]);
  });

  const lostNetwork = () => new TypeError("Failed to fetch");
  it.each([
    ["the network fails the guard read", [lostNetwork()], false, "Synced 1 offline change"],
    ["a gateway fails the guard read", [new OutcomeUnknownError({ cause: { status: 502 } })], false, "Synced 1 offline change"],
    [
      "the network fails the function call",
      [null, lostNetwork()],
      true,
      "1 change may already have been saved and was set aside so as not to save twice",
    ],
  ])("marks a guarded clear of the script as sent only once the function call goes out: %s", async (_, failures, marked, notice) => {
    const { fake, notices, queue, stored } = setup();
    fake.table("scripts").set("sc1", { id: "sc1", raw_content: "INT. HOUSE - DAY", updated_at: "v-base" });
    await queue.enqueueScriptRawContent("sc1", "  ", "v-base");
    fake.failNext(...failures);
    await queue.replayOfflineQueue();
    expect((await stored()).map((entry) => entry.sentAt !== undefined)).toEqual([marked]);

    await queue.replayOfflineQueue();
    expect(await stored()).toEqual([]);
    expect(fake.calls.map((op) => (op.kind === "rpc" ? op.fn : op.kind))).toEqual(["snapshot_and_clear_script"]);
    expect(notices.at(-1)?.[1]).toBe(notice);
  });

  it("sets a clear of the script aside, unsent and unmarked, when its guard finds the script edited since", async () => {
    const { fake, notices, queue, stored } = setup();
    fake.table("scripts").set("sc2", { id: "sc2", raw_content: "EXT. ROOF - NIGHT", updated_at: "v-theirs" });
    await queue.enqueueScriptRawContent("sc2", "", "v-base");
    await queue.replayOfflineQueue();
    expect(fake.calls).toEqual([]);
    expect(await stored()).toEqual([]);
    const aside = first(await queue.listSetAsideWrites());
    expect([aside.reason, aside.sentAt]).toEqual(["conflict", undefined]);
    expect(notices.at(-1)?.[1]).toBe("1 change was set aside because the record was edited elsewhere meanwhile");
  });

  it("sends a write once when a second replay read it before the first marked it as sent", async () => {
    const fake = fakeBackend();
    const userId = `user-overlap-${Date.now()}`;
    // Gates the test opens: where the first replay waits after reading the queue, and where the
    // second waits with its write on its way.
    let resumeFirst = () => {};
    const firstRead = new Promise<void>((resolve) => (resumeFirst = resolve));
    let firstWaiting = () => {};
    const firstHasRead = new Promise<void>((resolve) => (firstWaiting = resolve));
    let answerSecond = () => {};
    const secondAnswered = new Promise<void>((resolve) => (answerSecond = resolve));
    let secondSending = () => {};
    const secondIsSending = new Promise<void>((resolve) => (secondSending = resolve));

    let firstAsks = 0;
    const first = createWriteQueue({
      // Counted from the replay's start: asked once as it starts and again before each entry,
      // after the queue was read.
      currentUserId: async () => {
        firstAsks += 1;
        if (firstAsks === 2) {
          firstWaiting();
          await firstRead;
        }
        return userId;
      },
      backend: fake.backend,
      notify: () => {},
      isNetworkError: () => false,
      // Two windows of a host without the browser's lock: nothing keeps their replays apart.
      lock: (_user, work) => work(),
    });
    const second = createWriteQueue({
      currentUserId: async () => userId,
      backend: {
        ...fake.backend,
        apply: (op, sending) =>
          fake.backend.apply(op, async () => {
            const go = await sending();
            secondSending();
            await secondAnswered;
            return go;
          }),
      },
      notify: () => {},
      isNetworkError: () => false,
      lock: (_user, work) => work(),
    });
    await first.enqueueOfflineWrite("addTake", { reportShotId: "rs4", projectId: "p4" });

    firstAsks = 0;
    const firstRun = first.replayOfflineQueue();
    await firstHasRead;
    const secondRun = second.replayOfflineQueue();
    await secondIsSending;
    resumeFirst();
    await firstRun;
    answerSecond();
    await secondRun;

    expect(fake.calls.map((op) => op.kind)).toEqual(["rpc"]);
  });

  it("lets one replay at a time hold the lock, so two tabs send each write once", async () => {
    let held = Promise.resolve();
    // The browser's lock as two tabs see it: each waits for the other's replay to end.
    const lock = <T>(_user: string, work: () => Promise<T>): Promise<T> => {
      const run = held.then(work);
      held = run.then(
        () => undefined,
        () => undefined,
      );
      return run;
    };
    const fake = fakeBackend();
    const userId = `user-lock-${Date.now()}`;
    const tab = () =>
      createWriteQueue({
        currentUserId: async () => userId,
        backend: fake.backend,
        notify: () => {},
        isNetworkError: () => false,
        lock,
      });
    const [first, second] = [tab(), tab()];
    await first.enqueueShotInsert({ id: "s10" });
    await first.enqueueOfflineWrite("addTake", { reportShotId: "rs2", projectId: "p2" });
    await Promise.all([first.replayOfflineQueue(), second.replayOfflineQueue()]);
    expect(fake.calls.map((op) => op.kind).sort()).toEqual(["insert", "rpc"]);
  });
});
