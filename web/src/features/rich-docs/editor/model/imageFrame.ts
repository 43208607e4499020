// The frame of a stored picture: its width as a share of the editor, and a free height in
// unscaled pixels (0 keeps the picture's own aspect ratio). Sizes measured on screen are scaled
// by the page zoom; stored heights are not.
import { imageWidthPct } from "./htmlSerializer";

export const MIN_FRAME_WIDTH = 120;
export const MIN_FRAME_HEIGHT = 80;

export interface FrameSize {
  widthPct: number;
  heightPx: number;
}

/** A stored frame height: 0 (natural ratio) for anything that is not a positive number. */
export function imageHeightPx(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? value : 0;
}

const round = (value: number) => Math.round(value * 100) / 100;

/**
 * The frame after dragging its corner by (dx, dy) screen pixels from a frame of startWidth x
 * startHeight screen pixels, inside an editor editorWidth screen pixels wide.
 */
export function draggedFrame(
  start: { width: number; height: number },
  delta: { dx: number; dy: number },
  editorWidth: number,
  zoom: number,
): FrameSize {
  const width = Math.max(MIN_FRAME_WIDTH * zoom, start.width + delta.dx);
  const height = Math.max(MIN_FRAME_HEIGHT * zoom, start.height + delta.dy);
  return {
    widthPct: round(imageWidthPct(editorWidth > 0 ? (width / editorWidth) * 100 : 100)),
    heightPx: round(height / zoom),
  };
}

const STEP = 2;
const LARGE_STEP = 10;

/**
 * The frame after one arrow key on the resize handle: left and right change the width, up and
 * down the height (from the stored height, else the rendered one); never below the minimum height.
 */
export function keyedFrame(
  key: string,
  shift: boolean,
  frame: FrameSize,
  rendered: { width: number; height: number },
  editorWidth: number,
  zoom: number,
): FrameSize | null {
  const step = shift ? LARGE_STEP : STEP;
  const height = frame.heightPx > 0 ? frame.heightPx : round(rendered.height / zoom);
  if (key === "ArrowUp" || key === "ArrowDown") {
    return { widthPct: frame.widthPct, heightPx: Math.max(MIN_FRAME_HEIGHT, height + (key === "ArrowDown" ? step : -step)) };
  }
  if (key === "ArrowLeft" || key === "ArrowRight") {
    const width = rendered.width + (key === "ArrowRight" ? step : -step) * zoom;
    return {
      widthPct: round(imageWidthPct(editorWidth > 0 ? (width / editorWidth) * 100 : 100)),
      heightPx: Math.max(MIN_FRAME_HEIGHT, height),
    };
  }
  return null;
}
