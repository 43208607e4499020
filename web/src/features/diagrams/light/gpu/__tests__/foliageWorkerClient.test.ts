import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { FoliageMessage } from "../../model/foliageMessages";
import type { FoliageJob } from "../../model/foliageTexture";
import { TextureBudget } from "../../model/textureBudget";
import { createFoliageWorkerClient, type WorkerLike } from "../foliageWorkerClient";

const job = (key: string, width: number, height: number): FoliageJob => ({
  key,
  bytes: (width + 1) * (height + 1) * 8,
  request: { id: key, bounds: { minX: 0, minY: 0, maxX: 256, maxY: 256 }, width, height, scale: 1 },
});

class FakeWorker implements WorkerLike {
  posted: FoliageMessage[] = [];
  terminated = false;
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: ErrorEvent) => void) | null = null;
  onmessageerror: ((event: MessageEvent) => void) | null = null;
  postMessage(message: FoliageMessage) {
    this.posted.push(message);
  }
  terminate() {
    this.terminated = true;
  }
  reply(data: unknown) {
    this.onmessage?.({ data } as MessageEvent);
  }
}

const answer = (message: FoliageMessage) => ({
  token: message.token,
  sat: new Float32Array((message.request.width + 1) * (message.request.height + 1) * 2),
  mean: 0.4,
  width: message.request.width,
  height: message.request.height,
});

function setUp() {
  const workers: FakeWorker[] = [];
  const uploads: [string, number, number][] = [];
  const released: string[] = [];
  const budget = new TextureBudget<string>(1 << 30, (t) => released.push(t));
  let made = 0;
  const client = createFoliageWorkerClient(
    () => {
      workers.push(new FakeWorker());
      return workers.at(-1)!;
    },
    {
      budget,
      create: () => `texture-${++made}`,
      upload: (texture, _sat, firstRow, rows) => uploads.push([texture, firstRow, rows]),
      release: (texture) => released.push(texture),
    },
  );
  return { client, workers, uploads, released, budget };
}

beforeEach(() => {
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
});

describe("foliageWorkerClient", () => {
  it("works through the list one request at a time, uploading 256 rows per task turn", () => {
    const { client, workers, uploads, budget } = setUp();
    client.request([job("a", 10, 600), job("b", 4, 4)]);
    expect(workers).toHaveLength(1);
    expect(workers[0]!.posted.map((m) => [m.token, m.request.id])).toEqual([[1, "a"]]);
    workers[0]!.reply(answer(workers[0]!.posted[0]!));
    expect(uploads).toEqual([["texture-1", 0, 256]]);
    expect(budget.has("a")).toBe(false);
    vi.advanceTimersToNextTimer();
    vi.advanceTimersToNextTimer();
    expect(uploads.slice(1)).toEqual([
      ["texture-1", 256, 256],
      ["texture-1", 512, 89],
    ]);
    expect(budget.get("a")).toBe("texture-1");
    expect(workers[0]!.posted.map((m) => [m.token, m.request.id])).toEqual([
      [1, "a"],
      [2, "b"],
    ]);
  });

  it("skips cached textures and drops replies that are stale or no longer wanted", () => {
    const { client, workers, uploads, budget } = setUp();
    budget.add("a", "cached", 8);
    client.request([job("a", 4, 4), job("b", 4, 4)]);
    const worker = workers[0]!;
    expect(worker.posted.map((m) => m.request.id)).toEqual(["b"]);
    client.request([job("c", 4, 4)]);
    worker.reply({ ...answer(worker.posted[0]!), token: 99 });
    expect(worker.posted).toHaveLength(1);
    worker.reply(answer(worker.posted[0]!));
    expect(uploads).toEqual([]);
    expect(worker.posted.map((m) => [m.token, m.request.id]).at(-1)).toEqual([2, "c"]);
  });

  it("abandons an upload between batches once its request is no longer wanted", () => {
    const { client, workers, released, budget } = setUp();
    client.request([job("a", 10, 600)]);
    workers[0]!.reply(answer(workers[0]!.posted[0]!));
    client.request([]);
    vi.runAllTimers();
    expect(released).toEqual(["texture-1"]);
    expect(budget.has("a")).toBe(false);
    // Nothing of the abandoned upload still counts against the budget.
    budget.makeRoom((1 << 30) - 8);
    budget.add("b", "fits", (1 << 30) - 8);
    expect(released).toEqual(["texture-1"]);
  });

  it.each([
    ["an error", (m: FoliageMessage) => ({ token: m.token, error: "Foliage worker canvas unavailable" })],
    ["a table of the wrong size", (m: FoliageMessage) => ({ ...answer(m), sat: new Float32Array(3) })],
    ["a table that is not a float array", (m: FoliageMessage) => ({ ...answer(m), sat: [0, 0] })],
    ["another width", (m: FoliageMessage) => ({ ...answer(m), width: m.request.width + 1 })],
    ["a mean that is not a number", (m: FoliageMessage) => ({ ...answer(m), mean: Number.NaN })],
    ["a mean above one", (m: FoliageMessage) => ({ ...answer(m), mean: 1.5 })],
    ["an unreadable message", () => "garbage"],
  ])("stops the worker and pauses for a second after %s", (_, reply) => {
    const { client, workers, uploads } = setUp();
    client.request([job("a", 4, 4)]);
    workers[0]!.reply(reply(workers[0]!.posted[0]!));
    expect(workers[0]!.terminated).toBe(true);
    expect(client.available).toBe(false);
    expect(uploads).toEqual([]);
    vi.advanceTimersByTime(999);
    expect(workers).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(client.available).toBe(true);
    expect(workers).toHaveLength(2);
    expect(workers[1]!.posted.map((m) => m.request.id)).toEqual(["a"]);
  });

  it("pauses when the GPU cannot take the texture, and stops everything when disposed", () => {
    const { client, workers } = setUp();
    client.request([job("a", 4, 4)]);
    workers[0]!.onerror?.({ message: "worker crashed" } as ErrorEvent);
    expect(client.available).toBe(false);
    vi.advanceTimersByTime(1000);
    client.dispose();
    expect(workers.at(-1)!.terminated).toBe(true);
    expect(client.available).toBe(false);
    client.request([job("b", 4, 4)]);
    expect(workers.at(-1)!.posted.map((m) => m.request.id)).toEqual(["a"]);
  });
});
