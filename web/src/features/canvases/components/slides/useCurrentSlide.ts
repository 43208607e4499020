// The current slide while editing: kept valid as the document changes, and following the camera
// where it comes to rest and the selection while the camera is free (in presentation mode only
// navigation moves it).
import { useEffect, useRef, useState } from "react";
import { react, type Editor } from "tldraw";

import { commonSlide, keptCurrentSlide, slideAtPoint } from "../../model/slides/currentSlide";
import { readSlides, slideOfShape } from "./slideShapes";

export function useCurrentSlide(editor: Editor | null, presentation: boolean) {
  const [currentSlideId, setCurrentSlideId] = useState<string | null>(null);

  useEffect(() => {
    if (!editor) return;
    return react("current-slide-upkeep", () => {
      const slides = readSlides(editor);
      setCurrentSlideId((current) => keptCurrentSlide(slides, current));
    });
  }, [editor]);

  const lastCamera = useRef("");
  useEffect(() => {
    if (!editor || presentation) return;
    lastCamera.current = "";
    const fromCamera = react("slide-from-camera", () => {
      // A moving camera passes over other slides (a pan, or the zoom to a slide picked in the
      // list): the current slide is the one where it comes to rest.
      if (editor.getCameraState() !== "idle") return;
      const { x, y, z } = editor.getCamera();
      const key = [x, y, z].join(",");
      if (key === lastCamera.current) return;
      lastCamera.current = key;
      const slide = slideAtPoint(readSlides(editor), editor.getViewportPageBounds().center);
      if (slide) setCurrentSlideId(slide);
    });
    const fromSelection = react("slide-from-selection", () => {
      const slide = commonSlide(editor.getSelectedShapeIds().map((id) => slideOfShape(editor, id)));
      if (slide) setCurrentSlideId(slide);
    });
    return () => {
      fromCamera();
      fromSelection();
    };
  }, [editor, presentation]);

  return [currentSlideId, setCurrentSlideId] as const;
}
