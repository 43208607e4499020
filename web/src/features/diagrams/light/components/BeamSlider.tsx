// A labelled slider on a coloured track that snaps to a coarse grid, or a fine one with Shift,
// and shows its value above the thumb while it is dragged or focused from the keyboard.
import { useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from "react";

import { type SliderScale, sliderStep, snapToStep, stepBy, tipCentre } from "../model/beamSteps";
import { installBeamSliderStyle } from "./beamSliderStyle";
import { beginPopoverBusy, endPopoverBusy } from "./popoverState";
import { useShiftHeld } from "./useShiftHeld";

export interface BeamSliderProps {
  label: string;
  scale: SliderScale;
  value: number;
  track: readonly string[];
  format: (value: number) => string;
  onChange: (value: number) => void;
  testId: string;
  icon?: ReactNode;
}

const KEY_DIRECTION: Record<string, 1 | -1> = { ArrowUp: 1, ArrowRight: 1, ArrowDown: -1, ArrowLeft: -1 };

const TIP = {
  position: "absolute",
  bottom: 16,
  transform: "translateX(-50%)",
  padding: "2px 6px",
  borderRadius: 4,
  background: "#171512",
  color: "#EAE7E4",
  fontSize: 11,
  whiteSpace: "nowrap",
  pointerEvents: "none",
} as const;

// Counts the drag as a gesture of the popover until the pointer is let go anywhere.
function useDragGesture() {
  const [dragging, setDragging] = useState(false);
  useEffect(() => {
    if (!dragging) return;
    beginPopoverBusy();
    const stop = () => setDragging(false);
    window.addEventListener("pointerup", stop);
    window.addEventListener("pointercancel", stop);
    return () => {
      window.removeEventListener("pointerup", stop);
      window.removeEventListener("pointercancel", stop);
      endPopoverBusy();
    };
  }, [dragging]);
  return { dragging, start: () => setDragging(true) };
}

export function BeamSlider({ label, scale, value, track, format, onChange, testId, icon }: BeamSliderProps) {
  installBeamSliderStyle();
  const shift = useShiftHeld();
  const drag = useDragGesture();
  const [keyboardFocus, setKeyboardFocus] = useState(false);
  const lastPointerDown = useRef(0);
  const text = format(value);
  const commit = (next: number) => {
    if (next !== value) onChange(next);
  };
  const onKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    const direction = KEY_DIRECTION[event.key];
    if (!direction || event.altKey) return;
    event.preventDefault();
    setKeyboardFocus(true);
    commit(stepBy(value, scale, sliderStep(scale, event.shiftKey), direction));
  };
  return (
    <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
      <span style={{ width: 18, height: 18, display: "inline-flex", alignItems: "center", justifyContent: "center", flex: "none" }}>
        {icon}
      </span>
      <div style={{ position: "relative", flex: 1, display: "flex" }}>
        <input
          type="range"
          className="dg-beam-slider"
          data-dg-beam-slider={testId}
          data-testid={testId}
          aria-label={label}
          aria-valuetext={text}
          min={scale.min}
          max={scale.max}
          step="any"
          value={value}
          style={{ background: `linear-gradient(to right, ${track.join(", ")})` }}
          onPointerDown={() => {
            lastPointerDown.current = performance.now();
            setKeyboardFocus(false);
            drag.start();
          }}
          onChange={(event) => commit(snapToStep(Number(event.target.value), scale, sliderStep(scale, shift.current)))}
          onKeyDown={onKeyDown}
          onFocus={(event) => setKeyboardFocus(event.target.matches(":focus-visible") && performance.now() - lastPointerDown.current > 400)}
          onBlur={() => setKeyboardFocus(false)}
        />
        {(drag.dragging || keyboardFocus) && (
          <span role="status" data-dg-beam-tooltip={testId} style={{ ...TIP, left: tipCentre(value, scale) }}>
            {text}
          </span>
        )}
      </div>
    </div>
  );
}
