import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

type Monitor = typeof import("../connectivity");

async function freshMonitor(answer: () => Promise<Response>): Promise<{ monitor: Monitor; calls: string[] }> {
  vi.resetModules();
  const calls: string[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn((input: RequestInfo | URL) => {
      calls.push(String(input));
      return answer();
    }),
  );
  const monitor = await import("../connectivity");
  monitor.startConnectivityMonitor();
  return { monitor, calls };
}

beforeEach(() => vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] }));
afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe("connectivity monitor", () => {
  it("stays online after an offline event while the page's services still answer, even with 404", async () => {
    const { monitor, calls } = await freshMonitor(async () => new Response(null, { status: 404 }));
    window.dispatchEvent(new Event("offline"));
    await vi.waitFor(() => expect(calls.length).toBeGreaterThan(0));
    await expect(monitor.probeConnectivityNow()).resolves.toBe(true);
    expect(monitor.isOnlineNow()).toBe(true);
  });

  it("turns offline only when a probe fails, re-probes every 30 s, and the online event restores it", async () => {
    let reachable = false;
    const { monitor, calls } = await freshMonitor(async () => {
      if (!reachable) throw new TypeError("Failed to fetch");
      return new Response(null);
    });
    const changes: boolean[] = [];
    monitor.subscribeOnlineStatus(() => changes.push(monitor.isOnlineNow()));
    await monitor.probeConnectivityNow();
    expect(monitor.isOnlineNow()).toBe(false);
    const before = calls.length;
    vi.advanceTimersByTime(30_000);
    expect(calls.length).toBeGreaterThan(before);
    window.dispatchEvent(new Event("online"));
    expect(monitor.isOnlineNow()).toBe(true);
    reachable = true;
    const after = calls.length;
    vi.advanceTimersByTime(60_000);
    expect(calls.length).toBe(after);
    expect(changes).toEqual([false, true]);
  });

  it("ignores a probe that a newer one overtook", async () => {
    const pending: ((value: Response) => void)[] = [];
    const { monitor } = await freshMonitor(() => new Promise<Response>((resolve) => pending.push(resolve)));
    const older = monitor.probeConnectivityNow();
    window.dispatchEvent(new Event("online"));
    pending.forEach((resolve) => resolve(new Response(null)));
    await older;
    expect(monitor.isOnlineNow()).toBe(true);
  });
});

describe("connectivity monitor while the browser says offline", () => {
  beforeEach(() => {
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval"] });
    vi.spyOn(navigator, "onLine", "get").mockReturnValue(false);
  });
  afterEach(() => vi.restoreAllMocks());

  async function answeringMonitor() {
    const network = { up: true };
    const { monitor, calls } = await freshMonitor(async () => {
      if (!network.up) throw new TypeError("Failed to fetch");
      return new Response(null);
    });
    // The monitor probes at once when it starts while the browser says offline.
    await vi.waitFor(() => expect(calls.length).toBeGreaterThan(0));
    await vi.advanceTimersByTimeAsync(0);
    expect(monitor.isOnlineNow()).toBe(true);
    return { monitor, calls, network };
  }

  it("looks again within seconds when a first probe still got through, and turns offline", async () => {
    const { monitor, network } = await answeringMonitor();
    network.up = false;
    await vi.advanceTimersByTimeAsync(3_000);
    expect(monitor.isOnlineNow()).toBe(false);
  });

  it("looks less often while the services keep answering, and stops on the online event", async () => {
    const { calls } = await answeringMonitor();
    const probesAt = async (ms: number) => {
      const before = calls.length;
      await vi.advanceTimersByTimeAsync(ms);
      return calls.length > before;
    };
    expect([await probesAt(3_000), await probesAt(5_999), await probesAt(1), await probesAt(12_000)]).toEqual([true, false, true, true]);
    window.dispatchEvent(new Event("online"));
    expect(await probesAt(120_000)).toBe(false);
  });
});

describe("probeTargets", () => {
  it.each([
    ["https://app.reelmark.app", "https://abc.backend.example", ["https://app.reelmark.app/", "https://abc.backend.example/"]],
    // The desktop shell's asset server always answers; only the backend tells.
    ["http://localhost:17421", "http://127.0.0.1:54321", ["http://127.0.0.1:54321/"]],
    ["http://localhost:17421", null, ["http://localhost:17421/"]],
    ["http://127.0.0.1:5173", "http://127.0.0.1:5173", ["http://127.0.0.1:5173/"]],
  ])("page %s, backend %s", async (page, backend, expected) => {
    const { probeTargets } = await import("../connectivity");
    expect(probeTargets(page, backend)).toEqual(expected);
  });
});
