// The slide list at the left of the slides editor: a tile per slide in order, reordered by
// dragging or Alt+Arrow, and an "Add slide" button on writable documents. Presses inside it never
// reach the canvas.
import { closestCenter, DndContext, PointerSensor, useSensor, useSensors, type DragEndEvent, type Modifier } from "@dnd-kit/core";
import { SortableContext, verticalListSortingStrategy } from "@dnd-kit/sortable";
import Plus from "lucide-react/icons/plus";
import { useCallback, useEffect, useRef, useState, type RefObject } from "react";
import { useEditor, useValue } from "tldraw";

import { SLIDE_LIST_MARGIN_PX, SLIDE_LIST_WIDTH_PX } from "./slideCamera";
import { reorderSlides, readSlides, renumberSlides } from "./slideShapes";
import { SlideTile } from "./SlideTile";
import { useSlideThumbnails } from "./useSlideThumbnails";

export interface SlidesPanelProps {
  isReadonly: boolean;
  currentSlideId: string | null;
  onSelectSlide(id: string): void;
  onActivateSlide(id: string): void;
  onAddSlide?: () => void;
}

// Tiles move only up and down, and only within the panel.
const withinPanelVertically: Modifier = ({ transform, draggingNodeRect, containerNodeRect }) => {
  if (!draggingNodeRect || !containerNodeRect) return { ...transform, x: 0 };
  const least = containerNodeRect.top - draggingNodeRect.top;
  const most = containerNodeRect.bottom - draggingNodeRect.bottom;
  return { ...transform, x: 0, y: Math.min(most, Math.max(least, transform.y)) };
};

const VISIBLE_MARGIN = "176px 0px 176px 0px";

/** Which tiles are on screen (with a margin); null where the browser cannot tell. */
function useVisibleTiles(panel: RefObject<HTMLElement | null>) {
  const [visible, setVisible] = useState<ReadonlySet<string> | null>(null);
  const observer = useRef<IntersectionObserver | null>(null);
  const seen = useRef(new Set<string>());
  useEffect(() => {
    if (typeof IntersectionObserver !== "function" || !panel.current) return;
    setVisible(new Set());
    const watcher = new IntersectionObserver(
      (entries) => {
        for (const entry of entries) {
          const id = (entry.target as HTMLElement).dataset.slideId;
          if (!id) continue;
          if (entry.isIntersecting) seen.current.add(id);
          else seen.current.delete(id);
        }
        setVisible(new Set(seen.current));
      },
      { root: panel.current, rootMargin: VISIBLE_MARGIN },
    );
    observer.current = watcher;
    for (const tile of panel.current.querySelectorAll<HTMLElement>("[data-slide-id]")) watcher.observe(tile);
    return () => {
      watcher.disconnect();
      observer.current = null;
    };
  }, [panel]);
  const observe = useCallback((element: HTMLElement | null) => {
    if (element) observer.current?.observe(element);
  }, []);
  return { visible, observe };
}

export function SlidesPanel({ isReadonly, currentSlideId, onSelectSlide, onActivateSlide, onAddSlide }: SlidesPanelProps) {
  const editor = useEditor();
  const slides = useValue("slides", () => readSlides(editor), [editor]);
  const panel = useRef<HTMLDivElement>(null);
  const { visible, observe } = useVisibleTiles(panel);
  const pictures = useSlideThumbnails(editor, visible);
  const sensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 5 } }));
  const draggable = !isReadonly && slides.length > 1;

  const slideKey = slides.map((slide) => `${slide.id}:${slide.name}`).join("|");
  useEffect(() => {
    if (!isReadonly) renumberSlides(editor);
  }, [editor, isReadonly, slideKey]);

  const onDragEnd = ({ active, over }: DragEndEvent) => {
    if (!over || active.id === over.id) return;
    const from = slides.findIndex((slide) => slide.id === active.id);
    const to = slides.findIndex((slide) => slide.id === over.id);
    reorderSlides(editor, from, to);
  };

  return (
    <div
      ref={panel}
      aria-label="Slides"
      className="absolute z-[100] flex flex-col gap-2 overflow-y-auto rounded-xl bg-[var(--bg-elevated)] p-2 shadow-lg"
      style={{ top: SLIDE_LIST_MARGIN_PX, bottom: SLIDE_LIST_MARGIN_PX, left: SLIDE_LIST_MARGIN_PX, width: SLIDE_LIST_WIDTH_PX }}
      onPointerDown={(event) => event.stopPropagation()}
      onWheel={(event) => event.stopPropagation()}
    >
      <DndContext sensors={sensors} collisionDetection={closestCenter} modifiers={[withinPanelVertically]} onDragEnd={onDragEnd}>
        <SortableContext items={slides.map((slide) => slide.id)} strategy={verticalListSortingStrategy}>
          {slides.map((slide, index) => (
            <SlideTile
              key={slide.id}
              id={slide.id}
              position={index + 1}
              name={slide.name}
              picture={pictures.get(slide.id)}
              current={slide.id === currentSlideId}
              draggable={draggable}
              onSelect={() => onSelectSlide(slide.id)}
              onActivate={() => onActivateSlide(slide.id)}
              onMove={(step) => reorderSlides(editor, index, index + step)}
              observe={observe}
            />
          ))}
        </SortableContext>
      </DndContext>
      {!isReadonly && onAddSlide ? (
        <button
          type="button"
          onClick={onAddSlide}
          className="flex h-[60px] w-[144px] shrink-0 items-center justify-center gap-1 rounded-md border border-dashed border-[var(--border)] text-sm text-[var(--text-sec)] hover:bg-[var(--bg-hover)]"
        >
          <Plus size={14} aria-hidden />
          Add slide
        </button>
      ) : null}
    </div>
  );
}
