// Whether a zoom of an editor is in progress for the GPU shadows, following its zoom level on the
// browser's clock; while the resting-size foliage is not yet ready the gesture lasts a little longer.
import { atom, type Atom, type Editor, react } from "tldraw";

import { createZoomGesture, type ZoomClock } from "../model/zoomGesture";
import { gpuShadows } from "./gpuShadows";

const browserClock: ZoomClock = {
  now: () => performance.now(),
  setTimeout: (run, ms) => globalThis.setTimeout(run, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

const states = new WeakMap<Editor, Atom<boolean>>();

function zoomingOf(editor: Editor): Atom<boolean> {
  let zooming = states.get(editor);
  if (!zooming) states.set(editor, (zooming = atom("light preview zooming", false)));
  return zooming;
}

export const shadowZoomInProgress = (editor: Editor): boolean => zoomingOf(editor).get();

// Starts following the editor's zoom; the returned function stops.
export function watchShadowZoom(editor: Editor): () => void {
  const zooming = zoomingOf(editor);
  const gesture = createZoomGesture(
    browserClock,
    () => gpuShadows(editor)?.renderer.restingInputsReady ?? true,
    (inProgress) => zooming.set(inProgress),
  );
  let last: number | null = null;
  // Runs as the zoom changes, before the page renders it, so that render already paints as zooming.
  const stop = react("light preview zoom gesture", () => {
    const zoom = editor.getZoomLevel();
    if (last !== null && zoom !== last) gesture.zoomChanged();
    last = zoom;
  });
  return () => {
    stop();
    gesture.dispose();
    zooming.set(false);
  };
}
