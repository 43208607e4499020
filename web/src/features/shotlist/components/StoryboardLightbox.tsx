// The full-screen viewer of the shown shots' storyboards: arrows, ArrowLeft/ArrowRight and swipes
// step through them (wrapping around), a click on the picture zooms it, Escape or the backdrop
// closes it.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Modal } from "@/components/primitives/Modal";
import { useStoryboardImage } from "../data/storyboardImages";
import { stepIndex, swipeStep } from "../model/lightboxSteps";

export interface StoryboardEntry {
  path: string;
  label: string;
  shotId: string;
}

export function StoryboardLightbox({
  entries,
  startIndex,
  onClose,
}: {
  entries: readonly StoryboardEntry[];
  startIndex: number;
  onClose: () => void;
}) {
  const [index, setIndex] = useState(startIndex);
  const [zoomed, setZoomed] = useState(false);
  const [failed, setFailed] = useState(false);
  const touch = useRef<{ x: number; y: number } | null>(null);
  const entry = entries[index];
  const image = useStoryboardImage(entry?.path ?? null, "full");
  const step = (by: 1 | -1) => {
    setIndex((current) => stepIndex(current, entries.length, by));
    setZoomed(false);
    setFailed(false);
  };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "ArrowLeft") step(-1);
      else if (event.key === "ArrowRight") step(1);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  });
  if (!entry) return null;
  const many = entries.length > 1;
  return (
    <Modal open onOpenChange={(open) => (open ? undefined : onClose())}>
      <Modal.Content
        aria-label="Storyboard preview"
        hideCloseButton
        size="xl"
        className="!max-w-none !bg-black/90"
        style={{ width: "100vw", height: "100vh", maxHeight: "100vh", borderRadius: 0 }}
        onClick={(event) => event.target === event.currentTarget && onClose()}
        onTouchStart={(event) => {
          const point = event.touches[0];
          if (point) touch.current = { x: point.clientX, y: point.clientY };
        }}
        onTouchEnd={(event) => {
          const start = touch.current;
          const point = event.changedTouches[0];
          touch.current = null;
          if (!start || !point) return;
          const by = swipeStep(point.clientX - start.x, point.clientY - start.y);
          if (by !== 0) step(by);
        }}
      >
        <Modal.Title className="sr-only">Storyboard preview</Modal.Title>
        <span className="absolute left-4 top-4 text-sm text-white/80">
          {index + 1} / {entries.length}
        </span>
        <button type="button" aria-label="Close" onClick={onClose} className="absolute right-4 top-4 text-white">
          <Icon name="x" size="lg" />
        </button>
        <div className="flex h-full items-center justify-center" onClick={(event) => event.target === event.currentTarget && onClose()}>
          {failed || image.failed ? (
            <span className="flex flex-col items-center gap-2 text-white/80">
              <Icon name="image-off" size="lg" />
              Storyboard unavailable
            </span>
          ) : image.url ? (
            <img
              src={image.url}
              alt={entry.label}
              onError={() => setFailed(true)}
              onClick={() => setZoomed((current) => !current)}
              className="max-h-[85vh] max-w-[90vw] cursor-zoom-in object-contain transition-transform"
              style={{ transform: zoomed ? "scale(1.5)" : undefined }}
            />
          ) : (
            <span className="text-white/80">Loading…</span>
          )}
        </div>
        {many ? (
          <>
            <button type="button" aria-label="Previous storyboard" onClick={() => step(-1)} className="absolute left-4 top-1/2 text-white">
              <Icon name="chevron-left" size="lg" />
            </button>
            <button type="button" aria-label="Next storyboard" onClick={() => step(1)} className="absolute right-4 top-1/2 text-white">
              <Icon name="chevron-right" size="lg" />
            </button>
          </>
        ) : null}
        <span className="absolute bottom-4 left-1/2 -translate-x-1/2 text-sm text-white">{entry.label}</span>
      </Modal.Content>
    </Modal>
  );
}
