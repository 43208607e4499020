// The matching key of a gear name; the backend keys catalogue entries and aliases the same way.

export function normalizeGearName(name: string): string {
  return name
    .trim()
    .replace(/[-\u2013\u2014]/g, " ")
    .replace(/[/\\]/g, " ")
    .replace(/[^a-zA-Z0-9 ]/g, "")
    .replace(/ +/g, " ")
    .trim()
    .toLowerCase();
}
