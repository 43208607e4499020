// The camera of presentation mode: held on one slide, which fills the view, until released.
// While the slide list is shown it covers the canvas's left edge, so a slide is fitted into the
// part of the view right of it.
import { EASINGS, type BoxModel, type Editor } from "tldraw";

export const SLIDE_ZOOM_MS = 300;
export const PRESENTATION_STEP_MS = 200;

// The list floats this far in from the canvas's edges; a slide keeps the same distance from it.
export const SLIDE_LIST_MARGIN_PX = 12;
export const SLIDE_LIST_WIDTH_PX = 160;
export const SLIDE_LIST_COVER_PX = SLIDE_LIST_MARGIN_PX + SLIDE_LIST_WIDTH_PX + SLIDE_LIST_MARGIN_PX;

/**
 * The slide's box widened to the left by the page width of `coveredLeft` screen pixels at the
 * zoom that fits the slide into the uncovered part of the view: fitting and centring that box in
 * the whole view fits and centres the slide in the uncovered part.
 */
export function boundsBesideCover(bounds: BoxModel, view: { w: number; h: number }, coveredLeft: number, inset: number): BoxModel {
  const free = Math.max(1, view.w - coveredLeft - inset);
  const zoom = Math.min(free / bounds.w, Math.max(1, view.h - inset) / bounds.h);
  const extra = coveredLeft / zoom;
  return { x: bounds.x - extra, y: bounds.y, w: bounds.w + extra, h: bounds.h };
}

function viewBounds(editor: Editor, bounds: BoxModel, coveredLeft: number, inset: number): BoxModel {
  const view = editor.getViewportScreenBounds();
  return coveredLeft > 0 ? boundsBesideCover(bounds, view, coveredLeft, inset) : bounds;
}

export function lockCameraOnSlide(editor: Editor, bounds: BoxModel | null, coveredLeft: number): void {
  editor.setCameraOptions({ constraints: undefined });
  editor.setCameraOptions({
    isLocked: true,
    ...(bounds
      ? {
          constraints: {
            bounds: viewBounds(editor, bounds, coveredLeft, 0),
            padding: { x: 0, y: 0 },
            origin: { x: 0.5, y: 0.5 },
            initialZoom: "fit-min",
            baseZoom: "fit-min",
            behavior: "contain",
          },
        }
      : {}),
  });
}

export function unlockCamera(editor: Editor): void {
  editor.setCameraOptions({ isLocked: false, constraints: undefined });
}

/**
 * Brings the slide into view right of `coveredLeft` screen pixels, filling that part edge to edge
 * when `fill`; `durationMs` 0 jumps there.
 */
export function zoomToSlide(editor: Editor, bounds: BoxModel, durationMs: number, coveredLeft: number, fill = false): void {
  // Without filling, the kit's own zoom-to-fit margin (both sides together) is kept around it.
  const inset = fill ? 0 : Math.min(editor.options.zoomToFitPadding, editor.getViewportScreenBounds().w * 0.28);
  editor.zoomToBounds(viewBounds(editor, bounds, coveredLeft, inset), {
    force: true,
    inset,
    ...(durationMs > 0 ? { animation: { duration: durationMs, easing: EASINGS.easeInOutCubic } } : { immediate: true }),
  });
}
