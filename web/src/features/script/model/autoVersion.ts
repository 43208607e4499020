// When the versions panel keeps a version by itself: a jump in the page text's length (a paste, a
// cut, an import) of a script that already had some text, never steady typing.
export const AUTO_VERSION_MIN_CHANGE = 500;
export const AUTO_VERSION_MIN_PREVIOUS = 100;

export function autoVersionDue(previous: string | null, next: string): boolean {
  if (previous === null || previous === "" || next === "") return false;
  return previous.length > AUTO_VERSION_MIN_PREVIOUS && Math.abs(next.length - previous.length) >= AUTO_VERSION_MIN_CHANGE;
}
