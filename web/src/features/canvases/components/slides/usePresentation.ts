// Presentation mode holds the camera on the current slide, filling the view with it as the
// window or the slide changes size; leaving it, or moving to another slide, releases the camera
// first. Stepping through slides works in both modes.
import { useCallback, useEffect, useRef, useState } from "react";
import { react, type Editor } from "tldraw";

import { slideIndexOf } from "../../model/slides/slideOrder";
import type { SlideFrame } from "../../model/slides/slideFrames";
import { lockCameraOnSlide, PRESENTATION_STEP_MS, unlockCamera, zoomToSlide } from "./slideCamera";
import { slideBounds } from "./slideShapes";
import { useCurrentSlide } from "./useCurrentSlide";

const boundsKey = (numbers: number[]) => numbers.map(Math.round).join(",");

// `coveredLeft`: the screen pixels at the canvas's left edge hidden under the slide list, if shown.
export function usePresentation(editor: Editor | null, slides: readonly SlideFrame[], coveredLeft: number) {
  const [presentation, setPresentation] = useState(false);
  const [currentSlideId, setCurrentSlideId] = useCurrentSlide(editor, presentation);
  // The slide a step has just moved to: the camera glides there instead of jumping.
  const glideTo = useRef<string | null>(null);

  useEffect(() => {
    if (!editor || !presentation || currentSlideId === null) return;
    const glide = glideTo.current === currentSlideId;
    glideTo.current = null;
    const bounds = slideBounds(editor, currentSlideId);
    lockCameraOnSlide(editor, bounds, coveredLeft);
    if (bounds) zoomToSlide(editor, bounds, glide ? PRESENTATION_STEP_MS : 0, coveredLeft, true);
    let last = "";
    const stop = react("presentation-fit", () => {
      const viewport = editor.getViewportScreenBounds();
      const slide = slideBounds(editor, currentSlideId);
      if (!slide) return;
      const key = boundsKey([viewport.w, viewport.h, slide.x, slide.y, slide.w, slide.h]);
      if (key === last) return;
      const first = last === "";
      last = key;
      if (first) return;
      lockCameraOnSlide(editor, slide, coveredLeft);
      zoomToSlide(editor, slide, 0, coveredLeft, true);
    });
    return () => {
      stop();
      unlockCamera(editor);
    };
  }, [editor, presentation, currentSlideId, coveredLeft]);

  const latest = useRef({ slides, currentSlideId, presentation, coveredLeft });
  latest.current = { slides, currentSlideId, presentation, coveredLeft };
  const frame = useRef(0);
  useEffect(() => () => cancelAnimationFrame(frame.current), []);

  const goToSlide = useCallback(
    (index: number) => {
      const target = latest.current.slides[index];
      if (!editor || !target) return;
      const { presentation: locked, currentSlideId: current, coveredLeft: cover } = latest.current;
      if (!locked || target.id === current) {
        const bounds = slideBounds(editor, target.id);
        if (bounds) zoomToSlide(editor, bounds, PRESENTATION_STEP_MS, cover, locked);
        setCurrentSlideId(target.id);
        return;
      }
      unlockCamera(editor);
      cancelAnimationFrame(frame.current);
      frame.current = requestAnimationFrame(() => {
        if (!slideBounds(editor, target.id)) return;
        glideTo.current = target.id;
        setCurrentSlideId(target.id);
      });
    },
    [editor, setCurrentSlideId],
  );

  const currentIndex = slideIndexOf(slides, currentSlideId);
  return { presentation, setPresentation, currentSlideId, setCurrentSlideId, currentIndex, goToSlide };
}
