// The bounded stream of lines from the page to the shell's log: a time prefix on every line, a cap
// per line, folding of identical consecutive texts, a budget per page load and a sink that is
// switched off after repeated failures. Texts arrive here already redacted.

export type ReleaseLogLevel = "info" | "warn" | "error";

/** Sends one line; may return a promise whose rejection counts as a failed send. */
export type ReleaseLogSink = (level: ReleaseLogLevel, line: string) => unknown;

export const LINE_CAP = 8_000;
export const LINE_BUDGET = 3_000;
export const REPEAT_REPORT_DELAY_MS = 5_000;
export const SINK_FAILURES_TOLERATED = 3;

export interface ReleaseLogStream {
  sink: ReleaseLogSink;
  sinkFailures: number;
  linesWritten: number;
  capAnnounced: boolean;
  emitting: boolean;
  lastLine: string | null;
  lastLevel: ReleaseLogLevel;
  duplicateCount: number;
  duplicateTimer: ReturnType<typeof setTimeout> | null;
  /** Milliseconds since the stream's origin on the page clock, never negative. */
  elapsed: () => number;
}

export function createReleaseLogStream(sink: ReleaseLogSink, elapsed: () => number): ReleaseLogStream {
  return {
    sink,
    sinkFailures: 0,
    linesWritten: 0,
    capAnnounced: false,
    emitting: false,
    lastLine: null,
    lastLevel: "info",
    duplicateCount: 0,
    duplicateTimer: null,
    elapsed,
  };
}

export function logText(stream: ReleaseLogStream, level: ReleaseLogLevel, text: string): void {
  if (stream.emitting) return;
  if (text === stream.lastLine) {
    stream.duplicateCount += 1;
    stream.duplicateTimer ??= setTimeout(() => reportRepeats(stream), REPEAT_REPORT_DELAY_MS);
    return;
  }
  reportRepeats(stream);
  stream.lastLine = text;
  stream.lastLevel = level;
  writeLine(stream, level, `+${Math.max(0, Math.floor(stream.elapsed()))}ms ${text}`);
}

/** Writes the pending count of repeats of the last line, if any; the last line stays for folding. */
export function reportRepeats(stream: ReleaseLogStream): void {
  if (stream.duplicateTimer !== null) {
    clearTimeout(stream.duplicateTimer);
    stream.duplicateTimer = null;
  }
  if (stream.duplicateCount > 0) {
    const count = stream.duplicateCount;
    stream.duplicateCount = 0;
    writeLine(stream, stream.lastLevel, `[release-log] previous line repeated ${count} more times`);
  }
}

function writeLine(stream: ReleaseLogStream, level: ReleaseLogLevel, line: string): void {
  if (stream.linesWritten >= LINE_BUDGET) {
    if (stream.capAnnounced) return;
    stream.capAnnounced = true;
    stream.linesWritten += 1;
    send(stream, "warn", `[release-log] line budget of ${LINE_BUDGET} reached; nothing more this session`);
    return;
  }
  stream.linesWritten += 1;
  const single = oneLine(line);
  const cut = single.length > LINE_CAP ? `${single.slice(0, LINE_CAP)} [line truncated ${single.length - LINE_CAP} chars]` : single;
  send(stream, level, cut);
}

// Each line is one record of the log file: a line break inside a message would start what reads
// as a record of its own.
function oneLine(line: string): string {
  return line.replace(/\r\n|\r|\n/g, "\\n");
}

function send(stream: ReleaseLogStream, level: ReleaseLogLevel, line: string): void {
  if (stream.sinkFailures >= SINK_FAILURES_TOLERATED) return;
  const failed = () => {
    stream.sinkFailures += 1;
  };
  stream.emitting = true;
  try {
    const sent = stream.sink(level, line);
    if (isThenable(sent)) sent.then(undefined, failed);
  } catch {
    failed();
  } finally {
    stream.emitting = false;
  }
}

function isThenable(value: unknown): value is PromiseLike<unknown> {
  return typeof value === "object" && value !== null && typeof (value as { then?: unknown }).then === "function";
}
