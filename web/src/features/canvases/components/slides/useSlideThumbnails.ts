// The tile pictures of the slide list: at mount and 2 s after the last document change, the
// visible slides whose content changed since their last picture are queued, and one worker
// renders them 40 ms apart. Unmounting stops the worker and releases every picture.
import { useEffect, useRef, useState } from "react";
import type { Editor } from "tldraw";

import { slidesOwedRasterization } from "../../model/slides/slideSignature";
import { createPointerActivityTracker } from "../collaboratorCursor";
import { isSlideId, readSlides } from "./slideShapes";
import { renderSlideTile, SlideThumbnailCache, waitForRasterGap } from "./slideRaster";

const SETTLE_MS = 2000;
const BETWEEN_SLIDES_MS = 40;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

export function useSlideThumbnails(editor: Editor, visible: ReadonlySet<string> | null): ReadonlyMap<string, string> {
  const [pictures, setPictures] = useState<ReadonlyMap<string, string>>(new Map());
  const visibleNow = useRef(visible);
  visibleNow.current = visible;
  const kick = useRef<() => void>(() => undefined);

  useEffect(() => {
    let cancelled = false;
    const cache = new SlideThumbnailCache();
    const urls = new Map<string, string>();
    const queue: string[] = [];
    const queued = new Set<string>();
    const tracker = createPointerActivityTracker(editor.getContainer());
    let draining = false;

    const isVisible = (id: string) => visibleNow.current === null || visibleNow.current.has(id);

    const drain = async () => {
      draining = true;
      while (!cancelled && queue.length > 0) {
        const id = queue.shift()!;
        queued.delete(id);
        await waitForRasterGap(editor, () => cancelled, tracker);
        if (cancelled) break;
        if (!isVisible(id) || !isSlideId(editor, id)) continue;
        cache.record(editor, id);
        try {
          const blob = await renderSlideTile(editor, id);
          if (blob && !cancelled) {
            const url = URL.createObjectURL(blob);
            const previous = urls.get(id);
            if (previous) URL.revokeObjectURL(previous);
            urls.set(id, url);
            setPictures(new Map(urls));
          }
        } catch {
          // The tile keeps its previous picture; the next change tries again.
        }
        await pause(BETWEEN_SLIDES_MS);
      }
      draining = false;
    };

    const schedule = () => {
      if (cancelled) return;
      const ids = readSlides(editor).map((slide) => slide.id);
      const owed = slidesOwedRasterization(ids, visibleNow.current, queued, (id) => cache.isDirty(editor, id));
      for (const id of owed) {
        queued.add(id);
        queue.push(id);
      }
      if (!draining && queue.length > 0) void drain();
    };
    kick.current = schedule;

    let timer: ReturnType<typeof setTimeout> | null = null;
    const stop = editor.store.listen(
      () => {
        if (timer) clearTimeout(timer);
        timer = setTimeout(schedule, SETTLE_MS);
      },
      { scope: "document" },
    );
    schedule();

    return () => {
      cancelled = true;
      stop();
      if (timer) clearTimeout(timer);
      tracker.dispose();
      kick.current = () => undefined;
      for (const url of urls.values()) URL.revokeObjectURL(url);
    };
  }, [editor]);

  // Tiles that scroll into view get their pictures without waiting for the next edit.
  useEffect(() => kick.current(), [visible]);

  return pictures;
}
