// A slim rail of the document's headings at the pane's right edge: it marks where the reader is
// and scrolls to a heading when one is clicked. Hovering or focusing it widens the bars towards
// the highlighted entry and shows that heading's full text in a bubble beside the rail; a marker
// glides to the highlighted entry.
import { useEffect, useLayoutEffect, useRef, useState } from "react";

import type { DocumentBlock } from "../model/documentContent";
import { activeEntry, bubbleTop, outlineEntries, railBarWidth, sameOutline, type OutlineEntry } from "../model/outline";
import type { DocumentEditor } from "./documentSchema";

const blockElement = (root: HTMLElement, id: string) => root.querySelector<HTMLElement>(`[data-id="${CSS.escape(id)}"]`);

export function DocumentOutlineRail({
  editor,
  container,
  geometry,
}: {
  editor: DocumentEditor;
  container: HTMLElement | null;
  geometry: string;
}) {
  const [entries, setEntries] = useState<OutlineEntry[]>(() => outlineEntries(editor.document as unknown as DocumentBlock[]));
  const [active, setActive] = useState(-1);
  const [hovered, setHovered] = useState<number | null>(null);
  const [focused, setFocused] = useState<number | null>(null);
  const [clicked, setClicked] = useState<number | null>(null);
  const rail = useRef<HTMLElement>(null);
  const bubble = useRef<HTMLDivElement>(null);
  const [marker, setMarker] = useState<{ top: number; height: number } | null>(null);
  const [bubbleAt, setBubbleAt] = useState(0);
  const latest = useRef(entries);
  latest.current = entries;

  useEffect(
    () =>
      editor.onChange(() => {
        const next = outlineEntries(editor.document as unknown as DocumentBlock[]);
        if (!sameOutline(next, latest.current)) setEntries(next);
      }),
    [editor],
  );

  useEffect(() => {
    if (!container) return;
    let frame = 0;
    const measure = () => {
      frame = 0;
      const top = container.getBoundingClientRect().top;
      const tops = latest.current.map(
        (entry) => blockElement(container, entry.id)?.getBoundingClientRect().top ?? Number.POSITIVE_INFINITY,
      );
      setActive(activeEntry(tops, container.scrollTop, container.scrollHeight - container.clientHeight, top));
    };
    const schedule = () => {
      if (frame === 0) frame = requestAnimationFrame(measure);
    };
    schedule();
    container.addEventListener("scroll", schedule, { passive: true });
    window.addEventListener("resize", schedule);
    const observer = new ResizeObserver(schedule);
    observer.observe(container);
    return () => {
      cancelAnimationFrame(frame);
      container.removeEventListener("scroll", schedule);
      window.removeEventListener("resize", schedule);
      observer.disconnect();
    };
  }, [container, entries, geometry]);

  // A clicked entry stays highlighted until scrolling has made it the active one.
  useEffect(() => {
    if (clicked !== null && clicked === active) setClicked(null);
  }, [active, clicked]);

  const pointed = hovered ?? focused;
  const engaged = pointed !== null;
  const highlighted = clicked ?? pointed ?? active;
  const colourLimit = clicked !== null ? active : highlighted;
  const detail = pointed !== null ? entries[pointed] : undefined;

  useLayoutEffect(() => {
    const entry = highlighted >= 0 ? rail.current?.children[highlighted] : undefined;
    if (!(entry instanceof HTMLElement)) {
      setMarker(null);
      return;
    }
    setMarker({ top: entry.offsetTop, height: entry.offsetHeight });
    if (pointed !== null && bubble.current && rail.current) {
      const focus = rail.current.children[pointed] as HTMLElement;
      setBubbleAt(bubbleTop(focus.offsetTop + focus.offsetHeight / 2, bubble.current.offsetHeight, rail.current.clientHeight));
    }
  }, [highlighted, pointed, engaged, entries, geometry]);

  const scrollTo = (entry: OutlineEntry, index: number) => {
    const heading = container && blockElement(container, entry.id);
    if (!container || !heading) return;
    setClicked(index);
    const target = Math.ceil(container.scrollTop + heading.getBoundingClientRect().top - container.getBoundingClientRect().top - 24);
    container.scrollTo({ top: Math.max(0, Math.min(target, container.scrollHeight - container.clientHeight)), behavior: "smooth" });
  };

  if (entries.length === 0) return null;
  const barHeight = engaged ? 3 : 2;
  return (
    <div className="rk-outline-rail absolute top-[15%] right-1 hidden h-[70%] w-[33px] md:block" data-engaged={engaged || undefined}>
      <nav
        ref={rail}
        aria-label="Table of contents"
        className="relative flex h-full flex-col justify-center"
        onMouseLeave={() => setHovered(null)}
      >
        {entries.map((entry, index) => (
          <button
            key={entry.id}
            type="button"
            aria-label={entry.text}
            aria-current={index === active ? "location" : undefined}
            data-highlighted={index === highlighted || undefined}
            className="flex shrink-0 items-center justify-end transition-[height] duration-200 motion-reduce:transition-none"
            style={{ height: engaged ? 12 : 8 }}
            onClick={() => scrollTo(entry, index)}
            onMouseEnter={() => setHovered(index)}
            onFocus={() => setFocused(index)}
            onBlur={() => setFocused(null)}
          >
            <span
              className="block rounded-full transition-[width,height] duration-200 motion-reduce:transition-none"
              style={{
                width: railBarWidth(index, highlighted, engaged),
                height: barHeight,
                background: index < colourLimit ? "var(--text-sec)" : "color-mix(in srgb, var(--text-pri) 30%, transparent)",
              }}
            />
          </button>
        ))}
        {marker && (
          <span
            aria-hidden
            data-testid="outline-marker"
            className="rk-outline-marker pointer-events-none absolute right-0 rounded-full bg-[var(--color-brand-kodak)]"
            style={{
              top: 0,
              height: barHeight,
              width: railBarWidth(highlighted, highlighted, engaged),
              transform: `translateY(${marker.top + (marker.height - barHeight) / 2}px)`,
            }}
          />
        )}
      </nav>
      {detail && (
        <div
          ref={bubble}
          role="tooltip"
          className="rk-floating rk-outline-bubble pointer-events-none absolute right-[41px] w-[149px] min-h-[70px] rounded-[18px] px-3 py-2 text-sm"
          style={{ top: bubbleAt }}
        >
          {detail.text}
        </div>
      )}
    </div>
  );
}
