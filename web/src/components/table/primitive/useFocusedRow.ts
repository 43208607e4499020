// A search link to a record the windowed list has not drawn yet scrolls the window to it first,
// so the page's focusing finds the record's element and flashes it.
import type { Virtualizer } from "@tanstack/react-virtual";
import { useEffect } from "react";
import { useSearchParams } from "react-router-dom";

/** `indexOf` gives where a record of one of `types` stands among the window's entries, -1 when not there. */
export function useFocusedRow(
  types: readonly string[],
  indexOf: (type: string, id: string) => number,
  { virtualizer, windowed }: { virtualizer: Virtualizer<HTMLElement, Element>; windowed: boolean },
): void {
  const [params] = useSearchParams();
  const type = params.get("focusType");
  const id = params.get("focusId");
  const index = windowed && type && id && types.includes(type) ? indexOf(type, id) : -1;
  useEffect(() => {
    if (index >= 0) virtualizer.scrollToIndex(index, { align: "center" });
  }, [index, virtualizer]);
}
