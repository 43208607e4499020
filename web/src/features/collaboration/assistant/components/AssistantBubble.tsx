// The small bubble at the help entry: Markly thinking, a peek of a fresh answer, or a help offer
// from the nudge watcher. Beside the sidebar's entry it sits at `left`, measured against the
// entry's middle; below the phone header's entry it hangs under it from the right edge. It is the
// nudge watcher's host while it is enabled.
import { useEffect, useLayoutEffect, useState, type CSSProperties, type KeyboardEvent, type RefObject } from "react";

import { useAssistantAccent } from "./AssistantPresenceIcon";
import { useMarkly } from "./MarklyProvider";

export type AssistantBubbleProps = {
  anchorRef: RefObject<HTMLElement | null>;
  leftTransition?: string;
  disabled?: boolean;
} & ({ placement?: "beside"; left: number } | { placement: "below"; left?: never });

interface AnchorBox {
  middle: number;
  bottom: number;
}

function useAnchorBox(anchorRef: RefObject<HTMLElement | null>): AnchorBox | null {
  const [box, setBox] = useState<AnchorBox | null>(null);
  useLayoutEffect(() => {
    const measure = () => {
      const rect = anchorRef.current?.getBoundingClientRect();
      setBox(rect ? { middle: rect.top + rect.height / 2, bottom: rect.bottom } : null);
    };
    measure();
    window.addEventListener("resize", measure);
    return () => window.removeEventListener("resize", measure);
  }, [anchorRef]);
  return box;
}

function bubblePosition(placement: "beside" | "below", anchor: AnchorBox, left: number, thinking: boolean): CSSProperties {
  if (placement === "below") return { top: anchor.bottom + 8, right: 12, maxWidth: `min(${thinking ? 264 : 320}px, calc(100vw - 24px))` };
  return thinking
    ? { left, top: anchor.middle, transform: "translateY(-50%)", maxWidth: 264 }
    : { left, bottom: Math.max(8, window.innerHeight - anchor.middle - 16), maxWidth: 320 };
}

export function AssistantBubble({ anchorRef, placement = "beside", left = 0, leftTransition, disabled = false }: AssistantBubbleProps) {
  const markly = useMarkly();
  const { registerNudgeHost, presence, bubbleHidden, nudge } = markly;
  const anchor = useAnchorBox(anchorRef);
  const accent = useAssistantAccent();
  useEffect(() => (disabled ? undefined : registerNudgeHost()), [disabled, registerNudgeHost]);

  const visible = !disabled && presence !== "idle" && !(presence === "thinking" && bubbleHidden);
  if (!visible || anchor === null) return null;

  const thinking = presence === "thinking";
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
        transition: leftTransition,
        zIndex: 65,
        display: "flex",
        gap: 6,
        alignItems: "flex-start",
        padding: 10,
        borderRadius: 12,
        border: `1px solid ${accent}`,
        background: "var(--background)",
        boxShadow: "var(--shadow-md, 0 6px 18px rgba(0,0,0,0.25))",
        ...bubblePosition(placement, anchor, left, thinking),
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
          <span style={{ color: accent, fontWeight: 600 }}>Ask Markly</span>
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
