// The camera of presentation mode: held on one slide, which fills the view, until released.
import { EASINGS, type BoxModel, type Editor } from "tldraw";

export const SLIDE_ZOOM_MS = 300;
export const PRESENTATION_STEP_MS = 200;

export function lockCameraOnSlide(editor: Editor, bounds: BoxModel | null): void {
  editor.setCameraOptions({ constraints: undefined });
  editor.setCameraOptions({
    isLocked: true,
    ...(bounds
      ? {
          constraints: {
            bounds,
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

/** Brings the slide into view, filling it edge to edge when `fill`; `durationMs` 0 jumps there. */
export function zoomToSlide(editor: Editor, bounds: BoxModel, durationMs: number, fill = false): void {
  editor.zoomToBounds(bounds, {
    force: true,
    ...(fill ? { inset: 0 } : {}),
    ...(durationMs > 0 ? { animation: { duration: durationMs, easing: EASINGS.easeInOutCubic } } : { immediate: true }),
  });
}
