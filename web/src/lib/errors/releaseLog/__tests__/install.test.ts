// The installed release log inside the desktop shell: what the page's hooks write through the
// shell's log command. One installation serves the whole file, as one serves a page load.
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { installFakeBridge, type FakeBridge } from "@/test/fakeBridge";
import { LOG_COMMAND } from "../shellSink";
import { releaseLogState } from "../state";
import { extendResourceLogging, installReleaseLog, isReleaseLogActive, releaseLog, watchFrames } from "..";

type Observed = (list: { getEntries(): unknown[] }) => void;

let bridge: FakeBridge;
let bootLines: string[] = [];
let observed: Observed | null = null;
let observeOptions: unknown = null;
let nextFetch: () => Promise<Response> = () => Promise.resolve(new Response("ok"));
const originalConsoleError = vi.fn();
const originalConsoleWarn = vi.fn();
const originalConsoleInfo = vi.fn();

class FakePerformanceObserver {
  constructor(callback: Observed) {
    observed = callback;
  }
  observe(options: unknown) {
    observeOptions = options;
  }
}

// A WebGL 2 context that reports a software renderer; the caveat-free context is refused.
function fakeGl() {
  return {
    VENDOR: 1,
    RENDERER: 2,
    VERSION: 3,
    MAX_TEXTURE_SIZE: 4,
    getExtension: (name: string) =>
      name === "WEBGL_debug_renderer_info" ? { UNMASKED_VENDOR_WEBGL: 10, UNMASKED_RENDERER_WEBGL: 11 } : null,
    getParameter: (which: number) => ({ 3: "WebGL 2.0", 4: 8192, 10: "Mesa", 11: "llvmpipe" })[which],
  };
}

function linesSent(): { level: number; message: string }[] {
  return bridge.callsOf(LOG_COMMAND) as { level: number; message: string }[];
}

function texts(): string[] {
  return linesSent().map(({ message }) => message.replace(/^\+\d+ms /, ""));
}

beforeAll(() => {
  bridge = installFakeBridge();
  console.error = originalConsoleError;
  console.warn = originalConsoleWarn;
  console.info = originalConsoleInfo;
  window.fetch = () => nextFetch();
  vi.stubGlobal("PerformanceObserver", FakePerformanceObserver);
  HTMLCanvasElement.prototype.getContext = function (
    this: HTMLCanvasElement,
    kind: string,
    options?: { failIfMajorPerformanceCaveat?: boolean },
  ) {
    if (kind === "2d") return {};
    return kind === "webgl2" && !options?.failIfMajorPerformanceCaveat ? fakeGl() : null;
  } as unknown as HTMLCanvasElement["getContext"];
  expect(installReleaseLog()).toBe(true);
  bootLines = texts();
});

beforeEach(() => {
  bridge.invoke.mockClear();
});

afterEach(() => {
  vi.useRealTimers();
});

describe("installed in the desktop shell", () => {
  it("is active, and a second installation adds no second set of hooks", async () => {
    expect(isReleaseLogActive()).toBe(true);
    expect(installReleaseLog()).toBe(true);
    console.warn("once");
    releaseLog.info("after");
    // A doubled hook would log the warning twice; the fold would then report one repeat.
    expect(texts()).toEqual(["console.warn once", "after"]);
  });

  it("describes the page and the renderer once at start, and watches resources including buffered ones", () => {
    expect(bootLines).toEqual([
      "[release-log] webview bridge up origin=http://localhost:3000 path=/ visibility=visible",
      expect.stringMatching(
        /^\[renderer\] ua="[^"]*jsdom[^"]*" cores=\d+ memGiB=\? dpr=1 screen=\d+x\d+@\d+bit inner=1024x768 visibility=visible webgpu=no reducedMotion=n\/a forcedColors=n\/a colorScheme=light contentVisibility=(true|false|n\/a) containStrict=(true|false|n\/a)$/,
      ),
      '[renderer] webgl vendor="Mesa" renderer="llvmpipe" version="WebGL 2.0" withoutCaveat=NO (failIfMajorPerformanceCaveat refused a context) maxTexture=8192',
      "[renderer] canvas2d=yes",
    ]);
    expect(observeOptions).toEqual({ type: "resource", buffered: true });
  });

  it("logs the loss of the probe canvas's context, cancelled so it may return, and its restoration", () => {
    const probe = releaseLogState.webglProbe!;
    const lost = new Event("webglcontextlost", { cancelable: true });
    probe.dispatchEvent(lost);
    probe.dispatchEvent(new Event("webglcontextrestored"));
    expect(lost.defaultPrevented).toBe(true);
    expect(linesSent().map(({ level }) => level)).toEqual([5, 4]);
    expect(texts()).toEqual([
      "[renderer] webglcontextlost on the probe canvas visibility=visible",
      "[renderer] webglcontextrestored on the probe canvas",
    ]);
  });

  it("maps levels onto the log plugin's numbers", () => {
    releaseLog.error("[canvas a] lost");
    releaseLog.warn("[canvas a] slow");
    releaseLog.info("[canvas a] mounted");
    expect(linesSent().map(({ level }) => level)).toEqual([5, 4, 3]);
  });

  it("forwards console errors and warnings, described and redacted, after the original ran", () => {
    const failure = Object.assign(new Error("denied for ana@studio.example"), { stack: "" });
    console.error("[auth] refresh failed", failure, { code: "42501", access_token: "x" });
    console.warn("Authorization: Bearer abc.def");
    console.info("not forwarded");
    expect(originalConsoleError).toHaveBeenCalledWith("[auth] refresh failed", failure, { code: "42501", access_token: "x" });
    expect(originalConsoleInfo).toHaveBeenCalledWith("not forwarded");
    expect(linesSent()).toEqual([
      {
        level: 5,
        message: expect.stringMatching(
          /^\+\d+ms console\.error \[auth\] refresh failed Error: denied for \[email\] \{code=42501 keys=\[code,access_token\]\}$/,
        ),
      },
      { level: 4, message: expect.stringMatching(/^\+\d+ms console\.warn Authorization=\[redacted\] \[redacted\]$/) },
    ]);
  });

  it("logs uncaught errors with their redacted place, failed element loads and unhandled rejections", () => {
    const error = Object.assign(new TypeError("x is undefined"), { stack: "" });
    window.dispatchEvent(
      new ErrorEvent("error", { error, filename: "https://cdn.example.com/lib/vendor.js?token=1", lineno: 12, colno: 0 }),
    );
    window.dispatchEvent(new ErrorEvent("error", { message: "Script error. password: p" }));
    const image = document.createElement("img");
    image.setAttribute("src", "https://avatars.example.com/u/ana-lopez.png?sig=abc");
    document.body.append(image);
    image.dispatchEvent(new Event("error"));
    const link = document.createElement("link");
    document.head.append(link);
    link.dispatchEvent(new Event("error"));
    const rejection = Object.assign(new Event("unhandledrejection"), { reason: { message: "offline", status: 0 } });
    window.dispatchEvent(rejection);
    image.remove();
    link.remove();
    expect(texts()).toEqual([
      "window.onerror TypeError: x is undefined @https://cdn.example.com/lib/~.js:12:?",
      "window.onerror Script error. password=[redacted]",
      "resource error img https://avatars.example.com/u/~.png",
      "resource error link (no url)",
      "unhandledrejection {status=0 message=offline keys=[message,status]}",
    ]);
    expect(linesSent().every(({ level }) => level === 5)).toBe(true);
  });

  it("logs failed and rejected requests and passes responses and rejections through unchanged", async () => {
    const notFound = new Response("missing", { status: 404 });
    nextFetch = () => Promise.resolve(notFound);
    await expect(fetch("http://127.0.0.1:54321/rest/v1/shots?select=*&apikey=k", { method: "patch" })).resolves.toBe(notFound);
    const refused = new TypeError("Failed to fetch");
    refused.stack = "";
    nextFetch = () => Promise.reject(refused);
    await expect(fetch(new Request("https://geo.example.com/search/berlin?q=Alexanderplatz"))).rejects.toBe(refused);
    nextFetch = () => Promise.resolve(new Response("fine"));
    await fetch("/assets/app.js");
    expect(linesSent().map(({ level }) => level)).toEqual([4, 5]);
    expect(texts()).toEqual([
      "fetch PATCH http://127.0.0.1:54321/rest/v1/shots -> 404",
      "fetch GET https://geo.example.com/search/~ rejected: TypeError: Failed to fetch",
    ]);
  });

  it("logs every resource in the verbose window and afterwards only failed or slow ones, until extended", () => {
    const entry = (name: string, responseStatus: number | undefined, duration: number) => ({
      initiatorType: "img",
      name,
      responseStatus,
      duration,
      transferSize: 300,
      decodedBodySize: 1200,
    });
    const deliver = (...entries: unknown[]) => observed!({ getEntries: () => entries });
    deliver(entry("http://localhost:3000/assets/logo.svg", 200, 12.4));
    const now = vi.spyOn(performance, "now").mockReturnValue(performance.now() + 31_000);
    deliver(
      entry("http://localhost:3000/assets/fine.svg", 200, 3),
      entry("https://cdn.example.com/x/photo.webp", 404, 40),
      entry("http://localhost:3000/assets/big.js", undefined, 6_200.2),
    );
    extendResourceLogging(10_000);
    deliver(entry("http://localhost:3000/assets/again.svg", 200, 3));
    now.mockRestore();
    expect(linesSent().map(({ level }) => level)).toEqual([3, 4, 3, 3]);
    expect(texts()).toEqual([
      "[resource] img http://localhost:3000/assets/logo.svg status=200 dur=12ms size=300 decoded=1200",
      "[resource] img https://cdn.example.com/x/~.webp status=404 dur=40ms size=300 decoded=1200",
      "[resource] img http://localhost:3000/assets/big.js status=n/a dur=6200ms size=300 decoded=1200",
      "[resource] img http://localhost:3000/assets/again.svg status=200 dur=3ms size=300 decoded=1200",
    ]);
  });

  it("logs visibility changes", () => {
    document.dispatchEvent(new Event("visibilitychange"));
    expect(texts()).toEqual(["[document] visibilitychange -> visible"]);
  });

  it("reports arriving animation frames once, and a page without frames as an error", () => {
    vi.useFakeTimers();
    const cancel = watchFrames("[canvas a]", 1_000);
    vi.advanceTimersByTime(1_500);
    cancel();
    vi.spyOn(window, "requestAnimationFrame").mockReturnValue(1);
    watchFrames("stalled");
    vi.advanceTimersByTime(3_500);
    const lines = linesSent();
    expect(lines).toHaveLength(2);
    expect(lines[0]).toMatchObject({
      level: 3,
      message: expect.stringMatching(
        / \[frames\] \[canvas a\] frames=\d+ over 1000ms longestGap=\d+ms sinceLast=\d+ms visibility=visible$/,
      ),
    });
    expect(lines[1]).toMatchObject({
      level: 5,
      message: expect.stringMatching(
        / \[frames\] stalled frames=0 over 3000ms longestGap=0ms sinceLast=\d+ms visibility=visible NO FRAMES ARRIVING$/,
      ),
    });
  });

  it("stops a cancelled frame watch before it reports", () => {
    vi.useFakeTimers();
    watchFrames("cancelled", 1_000)();
    vi.advanceTimersByTime(2_000);
    expect(linesSent()).toEqual([]);
  });
});
