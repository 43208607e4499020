// Presenter mode: the slides full screen, one at a time, driven by the keyboard or the edge
// buttons. Leaving full screen by any means ends it; a refused full-screen request leaves the
// show running inside the page.
import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { slideAtPoint } from "../../model/slides/currentSlide";
import type { SlideFrame } from "../../model/slides/slideFrames";
import { pauseAllMedia } from "../media/mediaPlayback";
import { isSlideId } from "./slideShapes";

export const NO_SLIDES_TO_PRESENT = "Add at least one slide first.";
const PLAYBACK = "[data-reelmark-playback='true']";

interface PresenterDeck {
  slides: readonly SlideFrame[];
  currentSlideId: string | null;
  currentIndex: number;
  setCurrentSlideId(id: string): void;
  setPresentation(on: boolean): void;
  goToSlide(index: number): void;
}

function typingInto(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.tagName === "INPUT" || target.tagName === "TEXTAREA";
}

export function usePresenter(editor: Editor | null, container: RefObject<HTMLElement | null>, deck: PresenterDeck) {
  const [presenting, setPresenting] = useState(false);
  const latest = useRef(deck);
  latest.current = deck;

  const enter = useCallback(() => {
    if (!editor) return;
    const { slides, currentSlideId, setCurrentSlideId, setPresentation } = latest.current;
    if (slides.length === 0) {
      toast.error(NO_SLIDES_TO_PRESENT);
      return;
    }
    const start = isSlideId(editor, currentSlideId) ? currentSlideId : slideAtPoint(slides, editor.getViewportPageBounds().center);
    if (start) setCurrentSlideId(start);
    container.current?.requestFullscreen?.().catch(() => undefined);
    editor.setCurrentTool("select");
    editor.blur();
    setPresentation(true);
    setPresenting(true);
  }, [editor, container]);

  const frame = useRef(0);
  const exit = useCallback(() => {
    setPresenting(false);
    latest.current.setPresentation(false);
    cancelAnimationFrame(frame.current);
    frame.current = requestAnimationFrame(() => {
      if (!editor) return;
      editor.focus();
      editor.setCurrentTool("select");
      editor.zoomToFit({ animation: { duration: 400 }, force: true });
    });
    if (document.fullscreenElement) document.exitFullscreen().catch(() => undefined);
  }, [editor]);
  useEffect(() => () => cancelAnimationFrame(frame.current), []);

  useEffect(() => {
    if (!presenting) return;
    const onKey = (event: KeyboardEvent) => {
      if (typingInto(event.target)) return;
      const { currentIndex, goToSlide } = latest.current;
      if (event.key === "ArrowRight" || event.key === " ") {
        if (event.key === " " && event.target instanceof Element && event.target.closest(PLAYBACK)) return;
        event.preventDefault();
        goToSlide(currentIndex + 1);
      } else if (event.key === "ArrowLeft") {
        event.preventDefault();
        goToSlide(currentIndex - 1);
      } else if (event.key === "Escape") {
        event.preventDefault();
        exit();
      }
    };
    const onFullscreenChange = () => {
      if (!document.fullscreenElement) exit();
    };
    window.addEventListener("keydown", onKey);
    document.addEventListener("fullscreenchange", onFullscreenChange);
    return () => {
      window.removeEventListener("keydown", onKey);
      document.removeEventListener("fullscreenchange", onFullscreenChange);
    };
  }, [presenting, exit]);

  // Media keep playing only on the slide where they were started.
  useEffect(() => (presenting ? pauseAllMedia : undefined), [presenting, deck.currentSlideId]);

  return { presenting, enter, exit };
}
