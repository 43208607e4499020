// The width of a label's text in its font, on one canvas context made on first use; without a
// document or a drawing context, the estimate.
import { estimateLabelText, graphemes, LABEL_METRICS } from "../../model/labelLayout";

let context: CanvasRenderingContext2D | null | undefined;

function drawingContext(): CanvasRenderingContext2D | null {
  if (context === undefined) {
    try {
      context = typeof document === "undefined" ? null : document.createElement("canvas").getContext("2d");
    } catch {
      context = null;
    }
  }
  return context;
}

export function measureLabelText(text: string): number {
  const shown = text === "" ? " " : text;
  const ctx = drawingContext();
  if (!ctx) return estimateLabelText(shown);
  ctx.font = LABEL_METRICS.font;
  return Math.ceil(ctx.measureText(shown).width + LABEL_METRICS.letterSpacing * graphemes(shown).length);
}
