// A slim rail of the document's headings at the pane's right edge: it marks where the reader is
// and scrolls to a heading when one is clicked.
import { useEffect, useRef, useState } from "react";

import type { DocumentBlock } from "../model/documentContent";
import { activeEntry, outlineEntries, sameOutline, type OutlineEntry } from "../model/outline";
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

  const scrollTo = (entry: OutlineEntry) => {
    const heading = container && blockElement(container, entry.id);
    if (!container || !heading) return;
    const target = Math.ceil(container.scrollTop + heading.getBoundingClientRect().top - container.getBoundingClientRect().top - 24);
    container.scrollTo({ top: Math.max(0, Math.min(target, container.scrollHeight - container.clientHeight)), behavior: "smooth" });
  };

  if (entries.length === 0) return null;
  return (
    <nav
      aria-label="Table of contents"
      className="rk-outline-rail absolute top-[15%] right-1 hidden h-[70%] w-[33px] flex-col justify-center gap-1 md:flex"
    >
      {entries.map((entry, index) => (
        <button
          key={entry.id}
          type="button"
          aria-label={entry.text}
          aria-current={index === active ? "location" : undefined}
          title={entry.text}
          className="group flex h-2 items-center justify-end"
          onClick={() => scrollTo(entry)}
        >
          <span
            className="block h-0.5 rounded-full transition-[width] motion-reduce:transition-none"
            style={{
              width: index === active ? 33 : 12,
              background:
                index === active
                  ? "var(--color-brand-kodak)"
                  : index < active
                    ? "var(--text-sec)"
                    : "color-mix(in srgb, var(--text-pri) 30%, transparent)",
            }}
          />
        </button>
      ))}
    </nav>
  );
}
