// The strip on a column header's right edge that resizes the column by dragging.
import { useRef, type MouseEvent, type PointerEvent } from "react";

import { cn } from "@/lib/util/cn";
import { DEFAULT_COLUMN_WIDTH, resizedWidth, type ResizeStart } from "./columnResize";

export interface ColumnResizeHandleProps {
  colKey: string;
  width?: number;
  onWidthChange: (key: string, width: number) => void;
  minWidth?: number;
  maxWidth?: number;
  resizeBase?: "stored" | "rendered";
  className?: string;
  barClassName?: string;
}

// Moves closer together than a frame are skipped.
const MOVE_INTERVAL_MS = 16;

export function ColumnResizeHandle({
  colKey,
  width,
  onWidthChange,
  minWidth = 80,
  maxWidth = 600,
  resizeBase = "stored",
  className,
  barClassName,
}: ColumnResizeHandleProps) {
  const strip = useRef<HTMLDivElement>(null);

  const begin = (event: PointerEvent<HTMLDivElement>) => {
    event.preventDefault();
    event.stopPropagation();
    const cell = strip.current?.parentElement;
    const start: ResizeStart = {
      rendered: cell ? cell.getBoundingClientRect().width : DEFAULT_COLUMN_WIDTH,
      stored: width ?? DEFAULT_COLUMN_WIDTH,
      minWidth,
      maxWidth,
      resizeBase,
    };
    const originX = event.clientX;
    let lastMove = 0;
    const body = document.body.style;
    const previous = { userSelect: body.userSelect, cursor: body.cursor };
    body.userSelect = "none";
    body.cursor = "col-resize";

    const move = (moveEvent: globalThis.PointerEvent) => {
      if (moveEvent.timeStamp - lastMove < MOVE_INTERVAL_MS) return;
      lastMove = moveEvent.timeStamp;
      onWidthChange(colKey, resizedWidth(start, moveEvent.clientX - originX));
    };
    const end = () => {
      body.userSelect = previous.userSelect;
      body.cursor = previous.cursor;
      document.removeEventListener("pointermove", move);
      document.removeEventListener("pointerup", end);
    };
    document.addEventListener("pointermove", move);
    document.addEventListener("pointerup", end);
  };

  return (
    <div
      ref={strip}
      aria-hidden
      data-column-resize={colKey}
      onPointerDown={begin}
      onClick={(event: MouseEvent) => event.stopPropagation()}
      className={cn("group/resize absolute inset-y-0 z-[11] cursor-col-resize", className)}
      style={{ right: -4, width: 8 }}
    >
      <div
        className={cn(
          "absolute rounded-full bg-border/50 group-hover/resize:bg-primary/40 group-active/resize:bg-primary/60",
          barClassName,
        )}
        style={{ right: 3, top: 6, bottom: 6, width: 2 }}
      />
    </div>
  );
}
