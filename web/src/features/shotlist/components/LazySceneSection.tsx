// A scene section drawn while it is near the view, with a placeholder of its height elsewhere. It
// is drawn once it comes within 200 px above or 600 px below the scroll area's view, as a
// transition in slices between frames so the scroll does not stop for its rows. A section other
// than the first ones (`eager`) goes back to a placeholder of the height it had once it lies far
// out of view: every drawn row adds to the painting of each frame while the list scrolls, so a
// list that kept every section it ever drew grew slower with each screen scrolled.
import { startTransition, useEffect, useRef, useState, type ReactNode, type RefObject } from "react";

const NEAR = "200px 0px 600px 0px";
const FAR = "1600px 0px 1600px 0px";

// What a section in use holds: the focus, a folded body (its fold is its own state), an open
// editor or menu, or the shot being dragged.
const IN_USE = '[data-collapsed], [aria-haspopup][aria-expanded="true"], [aria-roledescription="sortable"][aria-pressed="true"]';
const inUse = (element: HTMLElement) => element.contains(document.activeElement) || element.querySelector(IN_USE) !== null;

export function LazySceneSection({
  eager,
  height,
  root,
  children,
}: {
  eager: boolean;
  height: number;
  /** The scroll area the list moves in; the view is measured against it. */
  root?: RefObject<HTMLElement | null>;
  children: ReactNode;
}) {
  const [mounted, setMounted] = useState(eager || typeof IntersectionObserver === "undefined");
  const [drawnHeight, setDrawnHeight] = useState<number | null>(null);
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (eager) setMounted(true);
  }, [eager]);
  useEffect(() => {
    const element = box.current;
    if (!element || typeof IntersectionObserver === "undefined" || (mounted && eager)) return;
    const options = { root: root?.current ?? null, rootMargin: mounted ? FAR : NEAR };
    const observer = new IntersectionObserver((entries) => {
      const near = entries.some((entry) => entry.isIntersecting);
      if (!mounted && near) startTransition(() => setMounted(true));
      if (mounted && !near && !inUse(element)) {
        setDrawnHeight(element.offsetHeight);
        setMounted(false);
      }
    }, options);
    observer.observe(element);
    return () => observer.disconnect();
  }, [mounted, eager, root]);
  // A block of its own, so the section's margin counts in the height a placeholder keeps.
  if (mounted)
    return (
      <div ref={box} className="flow-root">
        {children}
      </div>
    );
  return <div ref={box} aria-hidden className="flow-root" style={{ height: drawnHeight ?? height }} />;
}
