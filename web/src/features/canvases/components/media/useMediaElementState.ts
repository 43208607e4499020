// What a media element is doing, re-read whenever it reports a change of time, length, playback
// or volume.
import { useEffect, useState } from "react";

export interface MediaElementState {
  currentTime: number;
  duration: number;
  paused: boolean;
  muted: boolean;
}

const CHANGES = ["timeupdate", "durationchange", "play", "pause", "volumechange", "loadedmetadata"] as const;

function read(element: HTMLMediaElement | null): MediaElementState {
  return element
    ? { currentTime: element.currentTime, duration: element.duration, paused: element.paused, muted: element.muted }
    : { currentTime: 0, duration: Number.NaN, paused: true, muted: false };
}

export function useMediaElementState(element: HTMLMediaElement | null): MediaElementState {
  const [state, setState] = useState(() => read(element));
  useEffect(() => {
    const reread = () => setState(read(element));
    reread();
    if (!element) return;
    for (const change of CHANGES) element.addEventListener(change, reread);
    return () => {
      for (const change of CHANGES) element.removeEventListener(change, reread);
    };
  }, [element]);
  return state;
}
