// The small bubble beside the sidebar's help entry: Markly thinking, a peek of a fresh answer, or
// a help offer from the nudge watcher. It is the nudge watcher's host while it is enabled.
import { useEffect, useLayoutEffect, useState, type KeyboardEvent, type RefObject } from "react";

import { useMarkly } from "./MarklyProvider";

export interface AssistantBubbleProps {
  anchorRef: RefObject<HTMLElement | null>;
  left: number;
  leftTransition?: string;
  disabled?: boolean;
}

const ACCENT = "var(--color-kodak-9, #BE6F47)";

function useAnchorLine(anchorRef: RefObject<HTMLElement | null>): number | null {
  const [line, setLine] = useState<number | null>(null);
  useLayoutEffect(() => {
    const measure = () => {
      const rect = anchorRef.current?.getBoundingClientRect();
      setLine(rect ? rect.top + rect.height / 2 : null);
    };
    measure();
    window.addEventListener("resize", measure);
    return () => window.removeEventListener("resize", measure);
  }, [anchorRef]);
  return line;
}

export function AssistantBubble({ anchorRef, left, leftTransition, disabled = false }: AssistantBubbleProps) {
  const markly = useMarkly();
  const { registerNudgeHost, presence, bubbleHidden, nudge } = markly;
  const line = useAnchorLine(anchorRef);
  useEffect(() => (disabled ? undefined : registerNudgeHost()), [disabled, registerNudgeHost]);

  const visible = !disabled && presence !== "idle" && !(presence === "thinking" && bubbleHidden);
  if (!visible || line === null) return null;

  const thinking = presence === "thinking";
  const position = thinking
    ? { top: line, transform: "translateY(-50%)", maxWidth: 264 }
    : { bottom: Math.max(8, window.innerHeight - line - 16), maxWidth: 320 };
  const open = () => (presence === "nudge" ? markly.openFromNudge() : markly.openFromBubble());
  const onKeyDown = (event: KeyboardEvent) => {
    if (thinking || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    open();
  };
  const hold = presence === "nudge" ? (held: boolean) => markly.holdNudge(held) : () => undefined;

  return (
    <div
      data-testid="rk-assistant-bubble"
      data-presence={presence}
      style={{
        position: "fixed",
        left,
        transition: leftTransition,
        zIndex: 65,
        display: "flex",
        gap: 6,
        alignItems: "flex-start",
        padding: 10,
        borderRadius: 12,
        border: `1px solid ${ACCENT}`,
        background: "var(--background)",
        boxShadow: "var(--shadow-md, 0 6px 18px rgba(0,0,0,0.25))",
        ...position,
      }}
      onPointerEnter={() => hold(true)}
      onPointerLeave={() => hold(false)}
      onFocus={() => hold(true)}
      onBlur={() => hold(false)}
    >
      {thinking ? (
        <p role="status" aria-label="Markly is thinking">
          <span aria-hidden="true">··· </span>
          {markly.thinkingPhrase}...
        </p>
      ) : presence === "nudge" && nudge ? (
        <div role="button" tabIndex={0} aria-label="Ask Markly for help with this page" onClick={open} onKeyDown={onKeyDown}>
          <p>{nudge.copy}</p>
          <span style={{ color: ACCENT, fontWeight: 600 }}>Ask Markly</span>
        </div>
      ) : (
        <div
          role="button"
          tabIndex={0}
          aria-label="Open Markly's answer"
          onClick={open}
          onKeyDown={onKeyDown}
          style={{ maxHeight: "min(50vh, 360px)", overflowY: "auto" }}
        >
          <p style={{ fontWeight: 600 }}>Markly answered</p>
          <p style={{ whiteSpace: "pre-line" }}>{markly.answerPeek}</p>
        </div>
      )}
      {thinking ? null : (
        <button
          type="button"
          aria-label={presence === "nudge" ? "Dismiss this help offer" : "Dismiss Markly's bubble"}
          onClick={presence === "nudge" ? markly.dismissNudge : markly.dismissBubble}
        >
          ✕
        </button>
      )}
    </div>
  );
}
