// Small rules the skeleton layouts share: alternating and cycling bar widths, counts and grid
// templates.

/** Even items take the first width, odd items the second. */
export const alternate = <T>(index: number, even: T, odd: T): T => (index % 2 === 0 ? even : odd);

export function cycle<T>(list: readonly T[], index: number): T {
  const entry = list[((index % list.length) + list.length) % list.length];
  if (entry === undefined) throw new Error("cycle needs a non-empty list");
  return entry;
}

/** A count from the caller: whole, never below `minimum`. */
export const countOf = (value: number, minimum = 0): number => Math.max(minimum, Math.floor(value));

export const range = (count: number): number[] => Array.from({ length: countOf(count) }, (_, index) => index);

/** Tracks of a grid template, splitting on spaces outside parentheses. */
export function templateTracks(template: string): string[] {
  const tracks: string[] = [];
  let depth = 0;
  let current = "";
  for (const character of template.trim()) {
    if (character === "(") depth += 1;
    if (character === ")") depth = Math.max(0, depth - 1);
    if (/\s/.test(character) && depth === 0) {
      if (current) tracks.push(current);
      current = "";
    } else {
      current += character;
    }
  }
  if (current) tracks.push(current);
  return tracks;
}
