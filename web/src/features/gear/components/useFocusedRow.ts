// A search link to an item the table has not drawn yet scrolls the window to it first, so the
// page's focusing finds the row and flashes it.
import type { Virtualizer } from "@tanstack/react-virtual";
import { useEffect } from "react";
import { useSearchParams } from "react-router-dom";

/** `indexOf` gives where an item stands among the window's entries, -1 when not there. */
export function useFocusedRow(indexOf: (id: string) => number, virtualizer: Virtualizer<HTMLElement, Element>): void {
  const [params] = useSearchParams();
  const focusId = params.get("focusType") === "equipment" ? params.get("focusId") : null;
  const index = focusId ? indexOf(focusId) : -1;
  useEffect(() => {
    if (index >= 0) virtualizer.scrollToIndex(index, { align: "center" });
  }, [index, virtualizer]);
}
