// Initials of a person's name for avatars and collaborator lists.

/** The first character of each of the first two words, upper-cased; `fallback` for a blank name. */
export function initialsOf(name: string | null | undefined, fallback = "??"): string {
  const words = (name ?? "").trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return fallback;
  return words
    .slice(0, 2)
    .map((word) => String.fromCodePoint(word.codePointAt(0) ?? 0))
    .join("")
    .toUpperCase();
}
