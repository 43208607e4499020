// Resizing a label: its side handles change only the wrap width, every other handle scales the
// whole label. The side or corner opposite the handle stays put, also when the drag crosses it.
import { clampLabelScale, LABEL_METRICS } from "./labelLayout";
import type { Point } from "./vec";

export type ResizeHandle = "top" | "bottom" | "left" | "right" | "top_left" | "top_right" | "bottom_left" | "bottom_right";

export interface LabelResizeStart {
  w: number;
  scale: number;
  // The layout's size at scale 1 before the drag.
  layoutWidth: number;
  layoutHeight: number;
}

export interface LabelResizeResult {
  w: number;
  h: number;
  // Where the label's top-left corner moves, in its own frame relative to where it was.
  offset: Point;
}

// Which edge of the box stays fixed along one axis: "min" (left or top), "max" or "centre".
type Fixed = "min" | "max" | "centre";

function fixedEdges(handle: ResizeHandle): { x: Fixed; y: Fixed } {
  const x: Fixed = handle.includes("left") ? "max" : handle.includes("right") ? "min" : "centre";
  const y: Fixed = handle.startsWith("top") ? "max" : handle.startsWith("bottom") ? "min" : "centre";
  return { x, y };
}

// The new start of a span along one axis: it keeps its fixed edge and lies on the side the
// drag went to (a negative factor mirrors it across that edge).
function spanStart(fixed: Fixed, before: number, after: number, factor: number): number {
  if (fixed === "centre") return (before - after) / 2;
  if (fixed === "min") return factor < 0 ? -after : 0;
  return factor < 0 ? before : before - after;
}

// `wrapOnSides` is off while a multi-shape selection is scaled: then every handle scales.
export function resizeLabel(
  start: LabelResizeStart,
  handle: ResizeHandle,
  scaleX: number,
  scaleY: number,
  wrapOnSides = true,
): LabelResizeResult {
  const fixed = fixedEdges(handle);
  const before = { x: start.layoutWidth * start.scale, y: start.layoutHeight * start.scale };
  if (wrapOnSides && (handle === "left" || handle === "right")) {
    // Rewrapping may change the height; the top stays where it is.
    const w = Math.max(LABEL_METRICS.minWidth, start.w * Math.abs(scaleX));
    const afterX = w * start.scale;
    return { w, h: LABEL_METRICS.baseHeight * start.scale, offset: { x: spanStart(fixed.x, before.x, afterX, scaleX), y: 0 } };
  }
  const vertical = fixed.x === "centre" || Math.abs(Math.abs(scaleY) - 1) > Math.abs(Math.abs(scaleX) - 1);
  const factor = vertical ? scaleY : scaleX;
  const scale = clampLabelScale(start.scale * Math.abs(factor));
  const ratio = scale / start.scale;
  const after = { x: before.x * ratio, y: before.y * ratio };
  return {
    w: start.w,
    h: LABEL_METRICS.baseHeight * scale,
    offset: { x: spanStart(fixed.x, before.x, after.x, scaleX), y: spanStart(fixed.y, before.y, after.y, scaleY) },
  };
}
