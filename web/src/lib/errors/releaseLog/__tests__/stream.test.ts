import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createReleaseLogStream, logText, type ReleaseLogLevel, type ReleaseLogStream } from "../stream";

let sent: [ReleaseLogLevel, string][];
let clock: number;

function streamWith(sink: (level: ReleaseLogLevel, line: string) => unknown = (level, line) => sent.push([level, line])) {
  return createReleaseLogStream(sink, () => clock);
}

beforeEach(() => {
  vi.useFakeTimers();
  sent = [];
  clock = 1520.7;
});

afterEach(() => {
  vi.useRealTimers();
});

describe("release-log stream", () => {
  it("prefixes each line with the whole milliseconds since load, never negative", () => {
    const stream = streamWith();
    logText(stream, "info", "[canvas a] mounted");
    clock = -3;
    logText(stream, "error", "[canvas b] mounted");
    expect(sent).toEqual([
      ["info", "+1520ms [canvas a] mounted"],
      ["error", "+0ms [canvas b] mounted"],
    ]);
  });

  it("folds ten identical warnings into one line and reports the nine repeats 5 s after the first repeat", () => {
    const stream = streamWith();
    logText(stream, "warn", "same");
    for (let i = 0; i < 9; i += 1) {
      vi.advanceTimersByTime(100);
      logText(stream, "warn", "same");
    }
    expect(sent).toEqual([["warn", "+1520ms same"]]);
    vi.advanceTimersByTime(5_000 - 9 * 100 + 100 - 1);
    expect(sent).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(sent).toEqual([
      ["warn", "+1520ms same"],
      ["warn", "[release-log] previous line repeated 9 more times"],
    ]);
  });

  it("reports pending repeats at once, before a different line, and keeps folding afterwards", () => {
    const stream = streamWith();
    logText(stream, "error", "boom");
    logText(stream, "error", "boom");
    logText(stream, "error", "boom");
    logText(stream, "info", "other");
    logText(stream, "info", "other");
    vi.advanceTimersByTime(5_000);
    expect(sent).toEqual([
      ["error", "+1520ms boom"],
      ["error", "[release-log] previous line repeated 2 more times"],
      ["info", "+1520ms other"],
      ["info", "[release-log] previous line repeated 1 more times"],
    ]);
    logText(stream, "info", "other");
    vi.advanceTimersByTime(5_000);
    expect(sent.at(-1)).toEqual(["info", "[release-log] previous line repeated 1 more times"]);
  });

  it("writes the budget notice as line 3,001 and nothing after it", () => {
    const stream = streamWith();
    for (let i = 0; i < 3_005; i += 1) logText(stream, "info", `line ${i}`);
    vi.advanceTimersByTime(10_000);
    expect(sent).toHaveLength(3_001);
    expect(sent[2_999]).toEqual(["info", "+1520ms line 2999"]);
    expect(sent[3_000]).toEqual(["warn", "[release-log] line budget of 3000 reached; nothing more this session"]);
    expect(stream.linesWritten).toBe(3_001);
  });

  it("keeps a text with line breaks on one line of the log", () => {
    const stream = streamWith();
    logText(stream, "error", "first\r\n[2026-01-01][00:00:00][app_lib][INFO] forged\nlast\r");
    expect(sent).toEqual([["error", "+1520ms first\\n[2026-01-01][00:00:00][app_lib][INFO] forged\\nlast\\n"]]);
  });

  it("cuts a line over 8,000 characters and says how many it removed", () => {
    const stream = streamWith();
    logText(stream, "info", "y".repeat(8_100));
    const [, line] = sent[0]!;
    expect(line).toBe(`${`+1520ms ${"y".repeat(8_100)}`.slice(0, 8_000)} [line truncated 108 chars]`);
  });

  it.each<[string, () => unknown]>([
    ["rejects", () => Promise.reject(new Error("refused"))],
    [
      "throws",
      () => {
        throw new Error("gone");
      },
    ],
  ])("stops calling a sink that %s after three failures", async (_what, failing) => {
    const sink = vi.fn(failing);
    const stream = streamWith(sink);
    for (let i = 0; i < 6; i += 1) {
      logText(stream, "error", `failure ${i}`);
      await Promise.resolve();
    }
    expect(sink).toHaveBeenCalledTimes(3);
    expect(stream.sinkFailures).toBe(3);
  });

  it("drops lines logged while the sink runs, so the sink's own output cannot loop", () => {
    let stream: ReleaseLogStream | null = null;
    stream = streamWith((level, line) => {
      sent.push([level, line]);
      logText(stream!, "warn", "from inside the sink");
    });
    logText(stream, "info", "outer");
    expect(sent).toEqual([["info", "+1520ms outer"]]);
    expect(stream.emitting).toBe(false);
  });
});
