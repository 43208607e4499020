// The find bar's matches: the element indexes of the script's elements whose content holds the
// query, ignoring case.
import type { ScriptBlock } from "./parseFountain";

export function findMatches(elements: readonly ScriptBlock[], query: string): number[] {
  const needle = query.toLowerCase();
  if (!needle.trim()) return [];
  const matches: number[] = [];
  elements.forEach((element, index) => {
    if (element.content.toLowerCase().includes(needle)) matches.push(index);
  });
  return matches;
}

/** The next (step 1) or previous (step -1) match, wrapping at either end. */
export function stepMatch(current: number, count: number, step: 1 | -1): number {
  if (count === 0) return 0;
  return (((current + step) % count) + count) % count;
}
