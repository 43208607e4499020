// A scene heading left empty at the very end of the script (a scene just begun) prints nothing: it
// gives no outline line and no page. Empty headings with content after them still count.

// The index from which every element is empty (the list's length when the last one has content).
export function emptyTailStart<T>(elements: readonly T[], isEmpty: (element: T) => boolean): number {
  let start = elements.length;
  while (start > 0 && isEmpty(elements[start - 1] as T)) start -= 1;
  return start;
}
