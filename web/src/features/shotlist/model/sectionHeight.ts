// The height a scene section is expected to take before it is drawn, so the page scrolls as if
// every section were there.
import type { ShotlistView } from "./viewMode";

export function estimateSectionHeight(view: ShotlistView, shotCount: number, cardColumns: number, unifiedTable: boolean): number {
  const n = Math.max(1, shotCount);
  if (view === "cards") {
    const columns = Math.min(5, Math.max(1, Math.round(cardColumns)));
    return 103 + 260 * Math.max(1, Math.ceil(n / columns)) + 16;
  }
  if (view === "rows") return 103 + 36 * n;
  return unifiedTable ? 55 + 52 + 52 * n + 40 + 2 : 135 + 40 * n;
}

/** How many sections at the top are drawn at once, without waiting to come into view. */
export const EAGER_SECTIONS = 3;
