// The page zoom under Ctrl/Cmd and the wheel, and the point that stays in place while the zoom
// changes: the pointer's (clamped into the scroll area) after a wheel zoom, else the scroll
// area's centre. A scroll area still at its top-left corner stays there when there is no pointer.
import { useEffect, useLayoutEffect, useRef } from "react";

import { anchorAt, anchorShift, wheelZoom, type ZoomAnchor } from "./wheelZoom";

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, value));

export function useWheelZoom(scroller: HTMLElement | null, page: HTMLElement | null, zoom: number, onZoomChange?: (zoom: number) => void) {
  const latest = useRef(zoom);
  const shown = useRef(zoom);
  const pointer = useRef<ZoomAnchor | null>(null);
  const centre = useRef<ZoomAnchor | null>(null);
  const onChange = useRef(onZoomChange);
  onChange.current = onZoomChange;

  useEffect(() => {
    if (!scroller || !page) return;
    const rememberCentre = () => {
      const box = scroller.getBoundingClientRect();
      const atCorner = scroller.scrollTop === 0 && scroller.scrollLeft === 0;
      centre.current = atCorner ? null : anchorAt(page, shown.current, box.left + box.width / 2, box.top + box.height / 2);
    };
    const onWheel = (event: WheelEvent) => {
      if (!onChange.current || !(event.ctrlKey || event.metaKey)) return;
      event.preventDefault();
      const next = wheelZoom(latest.current, event.deltaY);
      if (next === latest.current) return;
      const box = scroller.getBoundingClientRect();
      pointer.current ??= anchorAt(
        page,
        shown.current,
        clamp(event.clientX, box.left, box.right),
        clamp(event.clientY, box.top, box.bottom),
      );
      latest.current = next;
      onChange.current(next);
    };
    rememberCentre();
    scroller.addEventListener("wheel", onWheel, { passive: false });
    scroller.addEventListener("scroll", rememberCentre, { passive: true });
    return () => {
      scroller.removeEventListener("wheel", onWheel);
      scroller.removeEventListener("scroll", rememberCentre);
    };
  }, [scroller, page]);

  useLayoutEffect(() => {
    latest.current = zoom;
    if (!scroller || !page || shown.current === zoom) return;
    shown.current = zoom;
    const anchor = pointer.current ?? centre.current;
    pointer.current = null;
    if (anchor) {
      const shift = anchorShift(page, zoom, anchor);
      scroller.scrollLeft += shift.x;
      scroller.scrollTop += shift.y;
    }
    const box = scroller.getBoundingClientRect();
    centre.current =
      scroller.scrollTop === 0 && scroller.scrollLeft === 0
        ? null
        : anchorAt(page, zoom, box.left + box.width / 2, box.top + box.height / 2);
  }, [scroller, page, zoom]);
}
