// Keeps only the listed columns of a payload before it is written, so stray client fields
// (view state, `_meta`, undefined values) never reach the table.
export interface AllowedFields<K extends string> {
  // Names the write (table and operation, e.g. "user_contacts.insert") for readers of the call site.
  label: string;
  allowedKeys: readonly K[];
}

export function pickAllowedFields<K extends string>(
  object: Readonly<Record<string, unknown>>,
  { allowedKeys }: AllowedFields<K>,
): Partial<Record<K, unknown>> {
  const allowed = new Set<string>(allowedKeys);
  const picked: Partial<Record<K, unknown>> = {};
  for (const [key, value] of Object.entries(object)) {
    if (!allowed.has(key) || key.startsWith("_") || value === undefined) continue;
    picked[key as K] = value;
  }
  return picked;
}
