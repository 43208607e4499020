// An entry as the key label users see: Alt+Shift+A elsewhere, ⌥⇧A on Apple systems.
import { isAppleUserAgent } from "./platformKeys";
import type { ShortcutEntry } from "./shortcutEntry";

const KEY_NAMES: Readonly<Record<string, string>> = { Escape: "Esc", Enter: "↵", Tab: "⇥" };
const KEPT_AS_TYPED = new Set([",", "\\", "/", "?"]);

function keyLabel(key: string): string {
  const named = KEY_NAMES[key];
  if (named) return named;
  if (KEPT_AS_TYPED.has(key)) return key;
  return key.length === 1 ? key.toUpperCase() : key;
}

export function formatShortcut(entry: Pick<ShortcutEntry, "key" | "meta" | "alt" | "shift">, apple: boolean = isAppleUserAgent): string {
  const marks = [
    entry.meta ? (apple ? "⌘" : "Ctrl+") : "",
    entry.alt ? (apple ? "⌥" : "Alt+") : "",
    entry.shift ? (apple ? "⇧" : "Shift+") : "",
  ];
  return marks.join("") + keyLabel(entry.key);
}
