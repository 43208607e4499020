// How keys move the highlight in the open role list.
export function highlightAfterKey(key: string, index: number, count: number): number | null {
  switch (key) {
    case "ArrowDown":
      return Math.min(index + 1, count - 1);
    case "ArrowUp":
      return Math.max(index - 1, 0);
    case "Home":
      return 0;
    case "End":
      return count - 1;
    default:
      return null;
  }
}

// A typed letter or digit jumps to the next option starting with it, searching on from the one
// after the highlight and wrapping around.
export function typeaheadIndex(char: string, index: number, options: readonly string[]): number | null {
  if (!/^[a-z0-9]$/i.test(char)) return null;
  const wanted = char.toLowerCase();
  for (let step = 1; step <= options.length; step += 1) {
    const candidate = (index + step) % options.length;
    if (options[candidate]?.toLowerCase().startsWith(wanted)) return candidate;
  }
  return null;
}
