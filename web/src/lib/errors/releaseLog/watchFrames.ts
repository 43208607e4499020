// Whether animation frames keep arriving for a while: a stalled compositor shows as no frames.
import { redactForLog } from "../redact";
import { guarded, logLine, pageClock, releaseLogState } from "./state";

const REPORT_GRACE_MS = 500;
const STALE_FRAME_MS = 1_000;

export function watchFrames(label: string, ms = 3_000): () => void {
  if (!releaseLogState.active || typeof requestAnimationFrame !== "function") return () => {};
  const start = pageClock();
  let frames = 0;
  let last: number | null = null;
  let longestGap = 0;
  let frame: number | null = null;

  const onFrame = () => {
    const now = pageClock();
    frames += 1;
    if (last !== null) longestGap = Math.max(longestGap, now - last);
    last = now;
    frame = now - start < ms ? requestAnimationFrame(onFrame) : null;
  };
  frame = requestAnimationFrame(onFrame);

  const report = setTimeout(
    () =>
      guarded(() => {
        if (frame !== null) cancelAnimationFrame(frame);
        const now = pageClock();
        const sinceLast = now - (last ?? start);
        const noFrames = frames === 0 || sinceLast > STALE_FRAME_MS;
        const visibility = document.visibilityState;
        const text =
          `[frames] ${redactForLog(label)} frames=${frames} over ${ms}ms longestGap=${Math.round(longestGap)}ms ` +
          `sinceLast=${Math.round(sinceLast)}ms visibility=${visibility}${noFrames ? " NO FRAMES ARRIVING" : ""}`;
        logLine(noFrames && visibility === "visible" ? "error" : "info", text);
      }),
    ms + REPORT_GRACE_MS,
  );

  return () => {
    clearTimeout(report);
    if (frame !== null) cancelAnimationFrame(frame);
    frame = null;
  };
}
