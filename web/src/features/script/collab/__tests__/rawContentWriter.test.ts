import { describe, expect, it } from "vitest";
import * as Y from "yjs";

import { textElement, textRun, type ScreenplayDocument } from "../../model/screenplayDocument";
import { createRawContentWriter, SNAPSHOT_ORIGIN, type RawContentWriterEnv } from "../rawContentWriter";

type Call = ["store", string] | ["clear"] | ["queue", string];

// A world the test holds: its clock only moves when told, its writes settle when told.
function harness(options: { online?: boolean; signedIn?: boolean; failures?: number } = {}) {
  let now = 0;
  let timers: { at: number; run: () => void; id: number }[] = [];
  let nextId = 0;
  let failures = options.failures ?? 0;
  const calls: Call[] = [];
  const held: (() => void)[] = [];
  let holdWrites = false;
  let triggers: (() => void) | null = null;
  const state = { online: options.online ?? true, signedIn: options.signedIn ?? true };

  const settle = <T>(value: T) =>
    new Promise<T>((resolve, reject) => {
      const finish = () => {
        if (failures > 0) {
          failures -= 1;
          reject(new Error("backend down"));
        } else resolve(value);
      };
      if (holdWrites) held.push(finish);
      else finish();
    });

  const env: RawContentWriterEnv = {
    setTimer: (run, ms) => {
      const id = (nextId += 1);
      timers.push({ at: now + ms, run, id });
      return id;
    },
    clearTimer: (handle) => {
      timers = timers.filter((timer) => timer.id !== handle);
    },
    now: () => new Date(now),
    isOnline: () => state.online,
    isSignedIn: () => Promise.resolve(state.signedIn),
    queueOffline: (_id, text) => {
      calls.push(["queue", text]);
      return Promise.resolve();
    },
    storeText: (_id, text) => {
      calls.push(["store", text]);
      return settle(undefined);
    },
    snapshotAndClear: () => {
      calls.push(["clear"]);
      return settle(undefined);
    },
    watchFlushMoments: (flush) => {
      triggers = flush;
      return () => {
        triggers = null;
      };
    },
  };

  const doc = new Y.Doc();
  let text = "";
  const editor = {
    getJSON: (): ScreenplayDocument => ({
      type: "doc",
      content: text === "" ? [] : [textElement("action", [textRun(text)])],
    }),
  };
  const writer = createRawContentWriter(editor, doc, "script-1", {}, env);

  const settled = () => new Promise((resolve) => setTimeout(resolve, 0));
  return {
    writer,
    calls,
    state,
    type: (next: string, origin: unknown = null) => {
      text = next;
      doc.transact(() => doc.getMap("edits").set("n", next), origin);
    },
    advance: async (ms: number) => {
      now += ms;
      const due = timers.filter((timer) => timer.at <= now);
      timers = timers.filter((timer) => timer.at > now);
      for (const timer of due) timer.run();
      await settled();
    },
    trigger: async () => {
      triggers?.();
      await settled();
    },
    hold: () => {
      holdWrites = true;
    },
    release: async () => {
      holdWrites = false;
      while (held.length > 0) {
        held.shift()?.();
        await settled();
      }
    },
    settled,
    watching: () => triggers !== null,
  };
}

describe("the raw-text writer", () => {
  it.each([
    {
      name: "writes 5 s after the last change",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("A man walks in.");
        await h.advance(4_999);
        expect(h.calls).toEqual([]);
        await h.advance(1);
      },
      expected: [["store", "A man walks in."]],
    },
    {
      name: "postpones the write while typing goes on",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("A man");
        await h.advance(4_000);
        h.type("A man walks in.");
        await h.advance(4_000);
        expect(h.calls).toEqual([]);
        await h.advance(1_000);
      },
      expected: [["store", "A man walks in."]],
    },
    {
      name: "writes at once when the page is hidden",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("Rain.");
        await h.trigger();
      },
      expected: [["store", "Rain."]],
    },
    {
      name: "empties a script that had text through the snapshot-and-clear call",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("Rain.");
        await h.trigger();
        h.type("");
        await h.advance(5_000);
      },
      expected: [["store", "Rain."], ["clear"]],
    },
    {
      name: "writes nothing for an editor that never held content",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("");
        await h.advance(5_000);
        await h.trigger();
      },
      expected: [],
    },
    {
      name: "ignores changes made by version bookkeeping",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("Restored.", SNAPSHOT_ORIGIN);
        await h.advance(5_000);
      },
      expected: [],
    },
    {
      name: "writes the same text only once",
      run: async (h: ReturnType<typeof harness>) => {
        h.type("Rain.");
        await h.trigger();
        await h.trigger();
      },
      expected: [["store", "Rain."]],
    },
  ])("$name", async ({ run, expected }) => {
    const h = harness();
    h.writer.enableFlush();
    await run(h);
    expect(h.calls).toEqual(expected);
  });

  it("refuses to write before it is enabled, while locked and once destroyed", async () => {
    const h = harness();
    h.type("Rain.");
    await expect(h.writer.flush()).resolves.toEqual({ ok: false, reason: "not-ready" });
    h.writer.enableFlush();
    h.writer.setLocked(true);
    h.type("Rain falls.");
    await h.advance(5_000);
    await expect(h.writer.flush()).resolves.toEqual({ ok: false, reason: "locked" });
    h.writer.setLocked(false);
    h.writer.destroy();
    expect(h.watching()).toBe(false);
    await expect(h.writer.flush()).resolves.toEqual({ ok: false, reason: "destroyed" });
    expect(h.calls).toEqual([]);
  });

  it("queues offline writes, newest text each time, and writes nothing more on reconnecting", async () => {
    const h = harness({ online: false });
    h.writer.enableFlush();
    h.type("One.");
    await expect(h.writer.flush()).resolves.toEqual({ ok: false, reason: "queued-offline" });
    h.type("One. Two.");
    await h.advance(5_000);
    h.state.online = true;
    await h.trigger();
    expect(h.calls).toEqual([
      ["queue", "One."],
      ["queue", "One. Two."],
    ]);
  });

  it("writes offline directly when nobody is signed in to keep the queue", async () => {
    const h = harness({ online: false, signedIn: false });
    h.writer.enableFlush();
    h.type("One.");
    await h.writer.flush();
    expect(h.calls).toEqual([["store", "One."]]);
  });

  it("forgets a text whose write failed, so the next flush writes it again", async () => {
    const h = harness({ failures: 1 });
    h.writer.enableFlush();
    h.type("Rain.");
    await expect(h.writer.flush()).resolves.toEqual({ ok: false, reason: "backend down" });
    await expect(h.writer.flush()).resolves.toEqual({ ok: true });
    expect(h.calls).toEqual([
      ["store", "Rain."],
      ["store", "Rain."],
    ]);
  });

  it("runs one write at a time and stores the newest text last", async () => {
    const h = harness();
    h.writer.enableFlush();
    h.hold();
    h.type("One.");
    const first = h.writer.flush();
    h.type("One. Two.");
    const second = h.writer.flush();
    h.type("One. Two. Three.");
    const third = h.writer.flush();
    await h.settled();
    expect(h.calls).toEqual([["store", "One."]]);
    await h.release();
    await expect(Promise.all([first, second, third])).resolves.toEqual([{ ok: true }, { ok: true }, { ok: true }]);
    expect(h.calls).toEqual([
      ["store", "One."],
      ["store", "One. Two. Three."],
    ]);
  });
});
