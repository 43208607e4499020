// Whether a key press is a given shortcut. With Alt (Option) held the character a key produces
// depends on the keyboard layout, so those entries compare the physical key instead.
import { eventCodeKey, eventKey } from "../util/eventKey";
import { firstEntryIn, type ShortcutEntry } from "./shortcutEntry";

export type ShortcutKeyEvent = Pick<KeyboardEvent, "key" | "code" | "metaKey" | "ctrlKey" | "altKey" | "shiftKey">;

const PUNCTUATION_CODES: Readonly<Record<string, string>> = { ",": "comma", "\\": "backslash", "/": "slash" };

export function shortcutKeyMatches(event: ShortcutKeyEvent, key: string, alt: boolean): boolean {
  const wanted = key.toLowerCase();
  if (alt) {
    const code = eventCodeKey(event);
    if (/^[a-z]$/.test(wanted)) return code === `key${wanted}`;
    if (/^[0-9]$/.test(wanted)) return code === `digit${wanted}`;
    const punctuation = PUNCTUATION_CODES[key];
    if (punctuation) return code === punctuation;
  }
  return eventKey(event) === wanted;
}

export function matchesShortcut(event: ShortcutKeyEvent, action: string, table: readonly ShortcutEntry[]): boolean {
  const entry = firstEntryIn(table, action);
  if (!entry) return false;
  if (Boolean(entry.meta) !== (event.metaKey || event.ctrlKey)) return false;
  if (Boolean(entry.alt) !== event.altKey || Boolean(entry.shift) !== event.shiftKey) return false;
  return shortcutKeyMatches(event, entry.key, Boolean(entry.alt));
}
