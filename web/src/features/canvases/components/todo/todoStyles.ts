// The look of a to-do list's chips and the tap rule of its texts.
import { useCallback, useRef, useState, type CSSProperties, type PointerEvent } from "react";

import { CANVAS_CHROME_THEME as theme } from "../toolbar/chromeTheme";

export const CHIP_HEIGHT = 26;

export const CHIP: CSSProperties = {
  height: CHIP_HEIGHT,
  minWidth: CHIP_HEIGHT,
  flex: "none",
  borderRadius: CHIP_HEIGHT / 2,
  border: "none",
  background: theme.chipBg,
  color: theme.textDim,
  font: "inherit",
  fontSize: 11.5,
  display: "inline-flex",
  alignItems: "center",
  justifyContent: "center",
  gap: 5,
  padding: "0 8px",
  cursor: "pointer",
  pointerEvents: "all",
  boxSizing: "border-box",
};

const TAP_SLOP = 6;

/** A primary-button press released within a few screen pixels of where it started. */
export function useTap(onTap: () => void) {
  const start = useRef<{ x: number; y: number } | null>(null);
  return {
    onPointerDown: (event: PointerEvent) => {
      start.current = event.button === 0 ? { x: event.clientX, y: event.clientY } : null;
    },
    onPointerUp: (event: PointerEvent) => {
      const from = start.current;
      start.current = null;
      if (from && Math.hypot(event.clientX - from.x, event.clientY - from.y) <= TAP_SLOP) onTap();
    },
  };
}

/**
 * An inline field's text while it is open. `end` reports whether it was still open, so the blur a
 * field sends as it goes away finds the edit already ended and changes nothing.
 */
export function useEditing() {
  const [text, setText] = useState<string | null>(null);
  const editing = useRef(false);
  const start = useCallback((value: string) => {
    editing.current = true;
    setText(value);
  }, []);
  const end = useCallback(() => {
    const was = editing.current;
    editing.current = false;
    setText(null);
    return was;
  }, []);
  return { text, setText: setText as (value: string) => void, start, end };
}
