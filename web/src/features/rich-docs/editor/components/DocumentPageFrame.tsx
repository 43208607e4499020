// The desk the document lies on: a letter-wide page (or the full pane) at a zoom that fits the
// display by default, the view controls over it and the outline rail beside it. Ctrl or Command
// with the wheel, and a two-finger pinch, zoom too.
import { useCallback, useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import FileText from "lucide-react/icons/file-text";
import Minus from "lucide-react/icons/minus";
import MoveHorizontal from "lucide-react/icons/move-horizontal";
import Plus from "lucide-react/icons/plus";

import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { useDocumentPageMode } from "../data/useDocumentPageMode";
import { useDocumentZoom } from "../data/useDocumentZoom";
import { canZoomIn, canZoomOut, effectiveZoom, pageWidth, wheelZoom, zoomInStep, zoomOutStep, type PageMode } from "../model/pageZoom";
import { DocumentOutlineRail } from "./DocumentOutlineRail";
import type { DocumentEditor } from "./documentSchema";

const PAGE_MODES = [
  { value: "page" as const, label: "Page", icon: <FileText size={14} /> },
  { value: "full" as const, label: "Full width", icon: <MoveHorizontal size={14} /> },
];

interface ZoomAnchor {
  x: number;
  y: number;
  left: number;
  top: number;
  zoom: number;
}

function useAvailableWidth(container: HTMLElement | null): number | null {
  const [width, setWidth] = useState<number | null>(null);
  useEffect(() => {
    if (!container) return;
    const measure = () => {
      const style = getComputedStyle(container);
      setWidth(Math.floor(container.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(container);
    return () => observer.disconnect();
  }, [container]);
  return width;
}

export function DocumentPageFrame({
  documentId,
  editor,
  controls,
  children,
}: {
  documentId: string;
  editor: DocumentEditor;
  controls: ReactNode;
  children: ReactNode;
}) {
  const [container, setContainer] = useState<HTMLDivElement | null>(null);
  const { pageMode, setPageMode } = useDocumentPageMode(documentId);
  const [explicit, setStoredZoom] = useDocumentZoom(documentId);
  const available = useAvailableWidth(container);
  const zoom = effectiveZoom(explicit, pageMode, available);
  const width = pageWidth(pageMode, available);
  const state = useRef({ zoom, pageMode });
  state.current = { zoom, pageMode };
  const sheet = useRef<HTMLDivElement>(null);
  const anchor = useRef<ZoomAnchor | null>(null);

  // A zoom keeps the point under the pointer (or the pane's centre) where it is on screen.
  const setZoom = useCallback(
    (next: number | null, point?: { x: number; y: number }) => {
      const page = sheet.current?.getBoundingClientRect();
      const pane = container?.getBoundingClientRect();
      if (page && pane && container) {
        const at = point ?? { x: pane.left + pane.width / 2, y: pane.top + pane.height / 2 };
        const keep = !point && container.scrollTop === 0 && container.scrollLeft === 0;
        anchor.current = keep ? null : { x: at.x, y: at.y, left: page.left, top: page.top, zoom: state.current.zoom };
      }
      setStoredZoom(next);
    },
    [container, setStoredZoom],
  );

  useLayoutEffect(() => {
    const from = anchor.current;
    anchor.current = null;
    const page = sheet.current?.getBoundingClientRect();
    if (!from || !page || !container || from.zoom === zoom) return;
    const localX = (from.x - from.left) / from.zoom;
    const localY = (from.y - from.top) / from.zoom;
    container.scrollLeft += page.left + localX * zoom - from.x;
    container.scrollTop += page.top + localY * zoom - from.y;
  }, [zoom, container]);

  useEffect(() => {
    if (!container) return;
    const onWheel = (event: WheelEvent) => {
      if (!event.ctrlKey && !event.metaKey) return;
      event.preventDefault();
      const { zoom: current, pageMode: mode } = state.current;
      const next = wheelZoom(current, event.deltaY, mode);
      if (next !== current) setZoom(next, { x: event.clientX, y: event.clientY });
    };
    let distance: number | null = null;
    const spread = (touches: TouchList) => Math.hypot(touches[0]!.clientX - touches[1]!.clientX, touches[0]!.clientY - touches[1]!.clientY);
    const onTouchMove = (event: TouchEvent) => {
      if (event.touches.length < 2) {
        distance = null;
        return;
      }
      const now = spread(event.touches);
      if (distance) {
        const { zoom: current, pageMode: mode } = state.current;
        const [a, b] = [event.touches[0]!, event.touches[1]!];
        setZoom(wheelZoom(current * (now / distance), 0, mode), { x: (a.clientX + b.clientX) / 2, y: (a.clientY + b.clientY) / 2 });
      }
      distance = now;
    };
    const onTouchEnd = (event: TouchEvent) => {
      if (event.touches.length < 2) distance = null;
    };
    container.addEventListener("wheel", onWheel, { passive: false });
    container.addEventListener("touchmove", onTouchMove, { passive: true });
    container.addEventListener("touchend", onTouchEnd);
    return () => {
      container.removeEventListener("wheel", onWheel);
      container.removeEventListener("touchmove", onTouchMove);
      container.removeEventListener("touchend", onTouchEnd);
    };
  }, [container, setZoom]);

  const full = pageMode === "full";
  return (
    <div className="relative flex min-h-0 flex-1 flex-col">
      <div className="absolute top-2 right-10 z-10 flex items-center gap-2">
        {controls}
        <div role="group" aria-label="Zoom" className="rk-floating flex h-9 items-center rounded-[18px] px-1">
          <button
            type="button"
            aria-label="Zoom out"
            className="size-7"
            disabled={!canZoomOut(zoom, pageMode)}
            onClick={() => setZoom(zoomOutStep(zoom))}
          >
            <Minus size={14} className="mx-auto" />
          </button>
          <button
            type="button"
            aria-label="Reset zoom to fit this display"
            className="w-12 text-xs tabular-nums"
            onClick={() => setZoom(null)}
          >
            {`${Math.round(zoom * 100)}%`}
          </button>
          <button
            type="button"
            aria-label="Zoom in"
            className="size-7"
            disabled={!canZoomIn(zoom)}
            onClick={() => setZoom(zoomInStep(zoom))}
          >
            <Plus size={14} className="mx-auto" />
          </button>
        </div>
        <ViewSwitcher<PageMode> compact aria-label="Page width" items={PAGE_MODES} value={pageMode} onValueChange={setPageMode} />
      </div>
      <div
        ref={setContainer}
        className={`rk-document-desk min-h-0 flex-1 touch-pan-x touch-pan-y overflow-auto py-6 md:py-10 ${full ? "" : "px-4 md:px-8"}`}
        data-page-mode={pageMode}
      >
        <div
          ref={sheet}
          className={`rk-document-sheet mx-auto ${full ? "rk-document-sheet--full" : ""}`}
          style={{ width, maxWidth: full ? undefined : 816, zoom, ["--doc-zoom" as string]: zoom }}
        >
          {children}
        </div>
      </div>
      <DocumentOutlineRail editor={editor} container={container} geometry={`${pageMode}:${zoom}:${available}`} />
    </div>
  );
}
