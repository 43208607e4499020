// A tooltip with a cell's whole text, offered only while the text is cut off in its cell.
import { useRef, useState, type PointerEvent, type ReactElement } from "react";

import { Tooltip, TooltipContent, TooltipTrigger } from "@/components/primitives/Tooltip";

type Side = "top" | "bottom";

const isCutOff = (element: HTMLElement | null) => !!element && element.scrollWidth > element.clientWidth;

export function OverflowTooltip({ text, disabled, children }: { text: string; disabled?: boolean; children: ReactElement }) {
  const ref = useRef<HTMLElement | null>(null);
  const [open, setOpen] = useState(false);
  const [side, setSide] = useState<Side>("top");
  if (disabled || !text) return children;
  // Entered from below, the bubble opens below, so it does not cover the row the pointer came from.
  const pickSide = (event: PointerEvent<HTMLElement>) => {
    if (event.pointerType === "touch") return;
    const box = event.currentTarget.getBoundingClientRect();
    setSide(event.clientY - box.top > box.bottom - event.clientY ? "bottom" : "top");
  };
  return (
    <Tooltip delayDuration={250} disableHoverableContent open={open} onOpenChange={(next) => setOpen(next && isCutOff(ref.current))}>
      <TooltipTrigger asChild ref={(node: HTMLElement | null) => void (ref.current = node)} onPointerEnter={pickSide}>
        {children}
      </TooltipTrigger>
      <TooltipContent side={side} style={{ maxWidth: 360, whiteSpace: "pre-line" }}>
        {text}
      </TooltipContent>
    </Tooltip>
  );
}
