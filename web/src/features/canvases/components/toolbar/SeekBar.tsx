// The player island's seek bar. Pressing it pauses a playing video and moves the progress at
// once; dragging seeks at most once per interval (fast where the browser offers it); releasing
// seeks exactly to the released point and resumes playback when the video was playing.
import { useRef, useState, type KeyboardEvent, type PointerEvent } from "react";

import { createSeekThrottle, seekShare, seekTimeAt, type SeekThrottle } from "../../model/playerSeek";
import { playMedia, seekMedia } from "../media/mediaPlayback";
import { CANVAS_CHROME_THEME as theme } from "./chromeTheme";

const WIDTH = 188;
const HEIGHT = 14;
const THUMB = 14;
const KEY_STEP_S = 5;

interface Drag {
  pointerId: number;
  resume: boolean;
  time: number;
  throttle: SeekThrottle;
}

export function SeekBar({ element, currentTime, duration }: { element: HTMLMediaElement | null; currentTime: number; duration: number }) {
  const drag = useRef<Drag | null>(null);
  const [dragTime, setDragTime] = useState<number | null>(null);
  const known = Number.isFinite(duration) && duration > 0;
  const share = seekShare(dragTime ?? currentTime, duration);

  const timeAt = (event: PointerEvent<HTMLDivElement>) => {
    const bar = event.currentTarget.getBoundingClientRect();
    return seekTimeAt(event.clientX - bar.left, bar.width, duration);
  };
  const move = (time: number) => {
    if (!drag.current) return;
    drag.current.time = time;
    setDragTime(time);
    drag.current.throttle.request(time);
  };
  const release = (time: number | null) => {
    const ended = drag.current;
    if (!ended || !element) return;
    drag.current = null;
    ended.throttle.cancel();
    seekMedia(element, time ?? ended.time, false);
    setDragTime(null);
    if (ended.resume) playMedia(element);
  };

  return (
    <div
      role="slider"
      aria-label="Seek"
      aria-valuemin={0}
      aria-valuemax={known ? Math.round(duration) : 0}
      aria-valuenow={Math.round(dragTime ?? currentTime) || 0}
      aria-disabled={!element || !known}
      tabIndex={0}
      onPointerDown={(event) => {
        event.stopPropagation();
        if (event.button !== 0 || !element || !known || drag.current) return;
        event.currentTarget.setPointerCapture(event.pointerId);
        const resume = !element.paused;
        if (resume) element.pause();
        const throttle = createSeekThrottle((time) => seekMedia(element, time, true));
        drag.current = { pointerId: event.pointerId, resume, time: 0, throttle };
        move(timeAt(event));
      }}
      onPointerMove={(event) => {
        if (drag.current?.pointerId === event.pointerId) move(timeAt(event));
      }}
      onPointerUp={(event) => {
        if (drag.current?.pointerId === event.pointerId) release(timeAt(event));
      }}
      onPointerCancel={() => release(null)}
      onLostPointerCapture={() => release(null)}
      onKeyDown={(event: KeyboardEvent) => {
        // Arrow keys would otherwise nudge the selected card on the canvas.
        event.stopPropagation();
        if (!element || !known) return;
        const step = { ArrowLeft: -KEY_STEP_S, ArrowRight: KEY_STEP_S }[event.key];
        if (step === undefined) return;
        event.preventDefault();
        seekMedia(element, Math.min(duration, Math.max(0, element.currentTime + step)), false);
      }}
      onKeyUp={(event) => event.stopPropagation()}
      style={{ position: "relative", width: WIDTH, height: HEIGHT, flex: "none", cursor: "pointer", touchAction: "none" }}
    >
      <span
        style={{ position: "absolute", left: 0, right: 0, top: (HEIGHT - 4) / 2, height: 4, borderRadius: 2, background: theme.divider }}
      />
      <span
        data-rk-seek-progress=""
        style={{
          position: "absolute",
          left: 0,
          top: (HEIGHT - 4) / 2,
          height: 4,
          width: `${share * 100}%`,
          borderRadius: 2,
          background: theme.accent,
        }}
      />
      <span
        style={{
          position: "absolute",
          top: 0,
          left: `calc(${share * 100}% - ${THUMB / 2}px)`,
          width: THUMB,
          height: THUMB,
          borderRadius: "50%",
          background: theme.text,
        }}
      />
    </div>
  );
}
