import { useEffect, useState } from "react";

const isBelow = (width: number) => typeof window !== "undefined" && width > 0 && window.innerWidth < width;

/** Whether the window is narrower than `below` px; follows resizes only while `below` > 0. */
export function useWindowNarrow(below: number): boolean {
  const [narrow, setNarrow] = useState(() => isBelow(below));
  useEffect(() => {
    setNarrow(isBelow(below));
    if (below <= 0) return;
    const update = () => setNarrow(isBelow(below));
    window.addEventListener("resize", update, { passive: true });
    return () => window.removeEventListener("resize", update);
  }, [below]);
  return narrow;
}
