// A tooltip with a cell's whole text, offered only while the text is cut off in its cell. The
// tooltip's parts are mounted only once the pointer or the focus first reaches the cell: a long
// list holds thousands of cells, most of them never pointed at.
import { cloneElement, useRef, useState, type FocusEvent, type PointerEvent, type ReactElement } from "react";

import { Tooltip, TooltipContent, TooltipTrigger } from "@/components/primitives/Tooltip";

type Side = "top" | "bottom";

type ChildProps = {
  onPointerEnter?: (event: PointerEvent<HTMLElement>) => void;
  onFocus?: (event: FocusEvent<HTMLElement>) => void;
};

const isCutOff = (element: HTMLElement | null) => !!element && element.scrollWidth > element.clientWidth;

export function OverflowTooltip({ text, disabled, children }: { text: string; disabled?: boolean; children: ReactElement<ChildProps> }) {
  const ref = useRef<HTMLElement | null>(null);
  const [armed, setArmed] = useState(false);
  const [open, setOpen] = useState(false);
  const [side, setSide] = useState<Side>("top");
  if (disabled || !text) return children;
  // Entered from below, the bubble opens below, so it does not cover the row the pointer came from.
  const pickSide = (event: PointerEvent<HTMLElement>) => {
    if (event.pointerType === "touch") return;
    const box = event.currentTarget.getBoundingClientRect();
    setSide(event.clientY - box.top > box.bottom - event.clientY ? "bottom" : "top");
  };
  if (!armed)
    return cloneElement(children, {
      onPointerEnter: (event: PointerEvent<HTMLElement>) => {
        children.props.onPointerEnter?.(event);
        pickSide(event);
        setArmed(true);
      },
      // Focus opens the tooltip at once, as it does once armed.
      onFocus: (event: FocusEvent<HTMLElement>) => {
        children.props.onFocus?.(event);
        setOpen(isCutOff(event.currentTarget));
        setArmed(true);
      },
    });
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
