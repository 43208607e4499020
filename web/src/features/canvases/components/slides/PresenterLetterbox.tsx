// Black masks around the presented slide, following the camera and the container's size.
import { useEffect, useState, type RefObject } from "react";
import type { Editor } from "tldraw";

import { letterboxMasks, type Rect } from "../../model/slides/letterbox";
import { slideBounds } from "./slideShapes";

export interface PresenterLetterboxProps {
  editor: Editor;
  slideId: string | null;
  containerRef: RefObject<HTMLElement | null>;
}

function screenRect(editor: Editor, slideId: string | null): Rect | null {
  const bounds = slideBounds(editor, slideId);
  if (!bounds) return null;
  const topLeft = editor.pageToViewport({ x: bounds.minX, y: bounds.minY });
  const bottomRight = editor.pageToViewport({ x: bounds.maxX, y: bounds.maxY });
  return { x: topLeft.x, y: topLeft.y, w: bottomRight.x - topLeft.x, h: bottomRight.y - topLeft.y };
}

export function PresenterLetterbox({ editor, slideId, containerRef }: PresenterLetterboxProps) {
  const [masks, setMasks] = useState<Rect[]>([]);

  useEffect(() => {
    const container = containerRef.current;
    const measure = () => {
      const view = container?.getBoundingClientRect() ?? { width: 0, height: 0 };
      setMasks(letterboxMasks({ w: view.width, h: view.height }, screenRect(editor, slideId)));
    };
    measure();
    // The camera settles over the frames after the slide changes; measure again as it does.
    let second = 0;
    const first = requestAnimationFrame(() => {
      measure();
      second = requestAnimationFrame(measure);
    });
    const stopCamera = editor.store.listen(measure, { scope: "session" });
    const resize = typeof ResizeObserver === "function" && container ? new ResizeObserver(measure) : null;
    if (container) resize?.observe(container);
    return () => {
      cancelAnimationFrame(first);
      cancelAnimationFrame(second);
      stopCamera();
      resize?.disconnect();
    };
  }, [editor, slideId, containerRef]);

  return (
    <>
      {masks.map((mask, index) => (
        <div
          key={index}
          data-reelmark-presenter-mask="true"
          className="absolute z-[9] bg-black"
          style={{ left: mask.x, top: mask.y, width: mask.w, height: mask.h }}
        />
      ))}
    </>
  );
}
