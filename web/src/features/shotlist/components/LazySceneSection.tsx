// A scene section drawn once it comes near the viewport (200 px above, 600 px below) and kept
// from then on; until then a placeholder of its expected height holds its place. A section that
// comes near while scrolling is drawn as a transition, in slices between frames, so the scroll
// does not stop for the whole section's rows.
import { startTransition, useEffect, useRef, useState, type ReactNode } from "react";

export function LazySceneSection({ eager, height, children }: { eager: boolean; height: number; children: ReactNode }) {
  const [mounted, setMounted] = useState(eager || typeof IntersectionObserver === "undefined");
  const placeholder = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (eager) setMounted(true);
  }, [eager]);
  useEffect(() => {
    const element = placeholder.current;
    if (mounted || !element) return;
    const observer = new IntersectionObserver(
      (entries) => entries.some((entry) => entry.isIntersecting) && startTransition(() => setMounted(true)),
      { rootMargin: "200px 0px 600px 0px" },
    );
    observer.observe(element);
    return () => observer.disconnect();
  }, [mounted]);
  if (mounted) return <>{children}</>;
  return <div ref={placeholder} aria-hidden style={{ height }} />;
}
