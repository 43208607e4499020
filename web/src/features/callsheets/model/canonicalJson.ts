// Whether the draft still matches what the share links show: both snapshots written as JSON with
// every object's keys sorted, so the same content compares equal whatever order it was built in.

/** JSON text with object keys in sorted order at every depth; arrays keep their order. */
export function stableStringify(value: unknown): string {
  if (Array.isArray(value)) return `[${value.map((item) => stableStringify(item === undefined ? null : item)).join(",")}]`;
  if (value !== null && typeof value === "object" && !(value instanceof Date)) {
    const entries = Object.keys(value)
      .sort()
      .filter((key) => (value as Record<string, unknown>)[key] !== undefined)
      .map((key) => `${JSON.stringify(key)}:${stableStringify((value as Record<string, unknown>)[key])}`);
    return `{${entries.join(",")}}`;
  }
  return JSON.stringify(value) ?? "null";
}

/** True when nothing is published yet, or the current snapshot differs from the published one. */
export function snapshotDiffers(current: unknown, published: unknown): boolean {
  if (published === null || published === undefined) return true;
  return stableStringify(current) !== stableStringify(published);
}
