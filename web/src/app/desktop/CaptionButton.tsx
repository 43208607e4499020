// One of the three caption buttons at the title bar's right end, drawn by the page because the
// shell's window has no native frame.
import { useState, type CSSProperties, type Ref } from "react";

import { Button } from "@/components/primitives/Button";
import { CAPTION_BUTTON_WIDTH, TITLE_BAR_HEIGHT } from "./captionArea";

export type CaptionKind = "minimize" | "maximize" | "restore" | "close";

export interface CaptionButtonProps {
  kind: CaptionKind;
  label: string;
  onClick: () => void;
  hovered?: boolean;
  buttonRef?: Ref<HTMLButtonElement>;
}

const CLOSE_HOVER_SURFACE = "#c42b1c";
const HOVER_SURFACE = "color-mix(in srgb, var(--text-pri) 10%, transparent)";

function Glyph({ kind }: { kind: CaptionKind }) {
  const common = { fill: "none", stroke: "currentColor", strokeWidth: 1, shapeRendering: "crispEdges" } as const;
  return (
    <svg width={10} height={10} viewBox="0 0 10 10" aria-hidden="true" focusable="false">
      {kind === "minimize" && <line x1={0} y1={5.5} x2={10} y2={5.5} {...common} />}
      {kind === "maximize" && <rect x={0.5} y={0.5} width={9} height={9} {...common} />}
      {kind === "restore" && (
        <>
          <polyline points="2.5,2.5 2.5,0.5 9.5,0.5 9.5,7.5 7.5,7.5" {...common} />
          <rect x={0.5} y={2.5} width={7} height={7} {...common} />
        </>
      )}
      {kind === "close" && <path d="M0.5 0.5 L9.5 9.5 M9.5 0.5 L0.5 9.5" fill="none" stroke="currentColor" strokeWidth={1.1} />}
    </svg>
  );
}

export function CaptionButton({ kind, label, onClick, hovered = false, buttonRef }: CaptionButtonProps) {
  const [hover, setHover] = useState(false);
  const [pressed, setPressed] = useState(false);
  const lit = hover || hovered;
  const style: CSSProperties = {
    width: CAPTION_BUTTON_WIDTH,
    height: TITLE_BAR_HEIGHT,
    padding: 0,
    borderRadius: 0,
    border: "none",
    boxShadow: "none",
    flexShrink: 0,
    transform: "none",
    background: lit ? (kind === "close" ? CLOSE_HOVER_SURFACE : HOVER_SURFACE) : "transparent",
    color: lit ? (kind === "close" ? "#ffffff" : "var(--text-pri)") : "var(--text-sec)",
    opacity: pressed ? 0.85 : 1,
    transition: "background-color 80ms linear, color 80ms linear",
  };
  return (
    <Button
      ref={buttonRef}
      variant="ghost"
      size="chip"
      aria-label={label}
      style={style}
      data-hovered={lit || undefined}
      onClick={onClick}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => {
        setHover(false);
        setPressed(false);
      }}
      onMouseDown={(event) => {
        // Keeps the focus where it was: the window's controls are not a place to type.
        event.preventDefault();
        setPressed(true);
      }}
      onMouseUp={() => setPressed(false)}
    >
      <Glyph kind={kind} />
    </Button>
  );
}
