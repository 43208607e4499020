// Minimise, maximise/restore and close for the shell's frameless window. The maximise button also
// tells the shell where it sits, so the shell's snap-layout overlay can cover it.
import { useEffect, useLayoutEffect, useMemo, useRef, useState, type CSSProperties } from "react";

import { CaptionButton } from "./CaptionButton";
import { TITLE_BAR_HEIGHT } from "./captionArea";
import {
  SNAP_LAYOUT_HOVER_EVENT,
  WINDOW_COMMANDS,
  WINDOW_RESIZED_EVENT,
  desktopBridge,
  subscribe,
  type DesktopBridge,
  type WindowOperation,
} from "@/lib/desktop/desktopBridge";
import { claimSnapOwner, emptySnapTarget, nextSnapSeq, releaseSnapOwner, snapTargetOf, type SnapLayoutTarget } from "./snapTarget";

export const SET_SNAP_LAYOUT_TARGET = "set_snap_layout_target";

function run(bridge: DesktopBridge, operation: WindowOperation): void {
  bridge.invoke(WINDOW_COMMANDS[operation]).catch((error: unknown) => console.warn(`[WindowControls] ${operation} failed:`, error));
}

function sendSnapTarget(bridge: DesktopBridge, target: SnapLayoutTarget): void {
  bridge
    .invoke(SET_SNAP_LAYOUT_TARGET, { target })
    .catch((error: unknown) => console.warn("[WindowControls] snap layout target failed:", error));
}

function useMaximized(bridge: DesktopBridge | null): boolean {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    if (!bridge) return;
    let disposed = false;
    const ask = () => {
      bridge.invoke(WINDOW_COMMANDS.isMaximized).then(
        (answer) => {
          if (!disposed) setMaximized(answer === true);
        },
        // The window's state is a nicety of the label; the last known one stays.
        () => undefined,
      );
    };
    ask();
    const stop = subscribe(bridge, WINDOW_RESIZED_EVENT, ask);
    return () => {
      disposed = true;
      stop();
    };
  }, [bridge]);
  return maximized;
}

export function WindowControls({ style }: { style?: CSSProperties }) {
  const bridge = useMemo(desktopBridge, []);
  const maximized = useMaximized(bridge);
  const [snapHovered, setSnapHovered] = useState(false);
  const maximizeRef = useRef<HTMLButtonElement>(null);
  const resendRef = useRef<(() => void) | null>(null);

  useLayoutEffect(() => {
    const button = maximizeRef.current;
    if (!bridge || !button) return;
    const token = claimSnapOwner();
    let active = true;
    const resend = () => {
      if (active) sendSnapTarget(bridge, snapTargetOf(button.getBoundingClientRect(), window.devicePixelRatio, nextSnapSeq()));
    };
    resendRef.current = resend;
    resend();
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(resend);
    observer?.observe(button);
    window.addEventListener("resize", resend);
    const stopHover = subscribe<unknown>(bridge, SNAP_LAYOUT_HOVER_EVENT, (payload) => setSnapHovered(Boolean(payload)));
    return () => {
      active = false;
      resendRef.current = null;
      observer?.disconnect();
      window.removeEventListener("resize", resend);
      stopHover();
      setSnapHovered(false);
      // A later instance owns the overlay now; clearing it would take it from that one.
      if (releaseSnapOwner(token)) sendSnapTarget(bridge, emptySnapTarget(nextSnapSeq()));
    };
  }, [bridge]);

  // The button's glyph changes with the state, and the shell wants the rectangle after that.
  const knownMaximized = useRef(maximized);
  useEffect(() => {
    if (knownMaximized.current === maximized) return;
    knownMaximized.current = maximized;
    resendRef.current?.();
  }, [maximized]);

  if (!bridge) return null;
  return (
    <div
      role="group"
      aria-label="Window controls"
      style={{ display: "flex", flexDirection: "row", flexShrink: 0, height: TITLE_BAR_HEIGHT, ...style }}
    >
      <CaptionButton kind="minimize" label="Minimize" onClick={() => run(bridge, "minimize")} />
      <CaptionButton
        kind={maximized ? "restore" : "maximize"}
        label={maximized ? "Restore" : "Maximize"}
        onClick={() => run(bridge, "toggleMaximize")}
        hovered={snapHovered}
        buttonRef={maximizeRef}
      />
      <CaptionButton kind="close" label="Close" onClick={() => run(bridge, "close")} />
    </div>
  );
}
