// Public pages read in the warm theme; a class the reader's own theme had set stays.
import { useEffect } from "react";

const THEME_CLASS = "warm";

export function useWarmTheme(): void {
  useEffect(() => {
    const root = document.documentElement;
    if (root.classList.contains(THEME_CLASS)) return;
    root.classList.add(THEME_CLASS);
    return () => root.classList.remove(THEME_CLASS);
  }, []);
}
