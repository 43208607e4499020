// What an option select lists for a search text: the user's own values (saved, then the
// project's), the presets, and whether the typed text can be added as a new value.

export interface ValueOptions {
  own: string[];
  presets: string[];
  /** The trimmed text to add, or null when it matches a value already offered. */
  addable: string | null;
}

export function valueOptions(
  search: string,
  presets: readonly string[],
  projectValues: readonly string[],
  savedValues: readonly string[],
  allowCustom: boolean,
): ValueOptions {
  const presetSet = new Set(presets);
  const own = [...new Set([...savedValues, ...projectValues].filter((value) => value.trim() !== "" && !presetSet.has(value)))];
  const needle = search.trim().toLowerCase();
  const matches = (value: string) => value.toLowerCase().includes(needle);
  const known = [...own, ...presets].some((value) => value.toLowerCase() === needle);
  return {
    own: own.filter(matches),
    presets: presets.filter(matches),
    addable: allowCustom && needle !== "" && !known ? search.trim() : null,
  };
}

/** The value Enter picks when nothing is added: the only one shown, else one equal to the text. */
export function enterChoice(search: string, shown: readonly string[]): string | null {
  if (shown.length === 1) return shown[0] as string;
  const needle = search.trim().toLowerCase();
  return shown.find((value) => value.toLowerCase() === needle) ?? null;
}
