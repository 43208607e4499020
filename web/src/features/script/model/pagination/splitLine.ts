// Where a block that runs past the page bottom may break between its lines: at least two lines stay
// on the page, and two go on to the next one where possible.
import type { MeasuredBlock } from "./measuredBlock";

// The index of the first line of the next page, or null when the block cannot break here.
export function chooseSplitLine(block: MeasuredBlock, top: number, pageTop: number, limit: number): number | null {
  const lines = block.lineTops ?? [];
  if (lines.length < 3) return null;
  let candidate: number | null = null;
  let preferred: number | null = null;
  for (let line = 2; line < lines.length && top + lines[line]! <= limit + 0.5; line += 1) {
    candidate = line;
    if (lines.length - line >= 2) preferred = line;
  }
  const chosen = preferred ?? candidate;
  // The split must make progress: its line lies below the current page's top.
  return chosen !== null && top + lines[chosen]! > pageTop + 0.5 ? chosen : null;
}
