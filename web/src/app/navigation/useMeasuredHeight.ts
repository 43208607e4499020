// The height of an element as it is laid out, followed while it resizes; paused while `paused`
// holds (the sidebar's width animation), so a passing size does not reshuffle its rows.
import { useEffect, useRef, useState, type RefObject } from "react";

export function useMeasuredHeight<E extends HTMLElement>(paused: boolean): [RefObject<E | null>, number | null] {
  const ref = useRef<E>(null);
  const [height, setHeight] = useState<number | null>(null);
  useEffect(() => {
    const element = ref.current;
    if (!element || paused) return;
    const measure = () => {
      const next = element.clientHeight;
      // An element that is not laid out (hidden, or no layout engine) has no height to fit into.
      setHeight(next > 0 ? next : null);
    };
    measure();
    if (typeof ResizeObserver !== "function") return;
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [paused]);
  return [ref, height];
}
