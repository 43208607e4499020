// Icon names in the two spellings the page stores: kebab case (`calendar-days`) and display
// style (`CalendarDays`).

/** `calendar-days` → `CalendarDays`, `grid-3x3` → `Grid3x3`. */
export function displayNameOf(kebabName: string): string {
  return kebabName
    .split("-")
    .map((part) => part.charAt(0).toUpperCase() + part.slice(1))
    .join("");
}

/** An own entry of a name table; inherited keys such as `constructor` are not icons. */
export function ownEntry<T>(table: Readonly<Record<string, T>>, name: string): T | undefined {
  return Object.hasOwn(table, name) ? table[name] : undefined;
}

/** `CalendarClock` → `calendar-clock`, `QrCode` → `qr-code`: the inverse of `displayNameOf`. */
export function kebabNameOf(displayName: string): string {
  return displayName.replace(/([a-z0-9])([A-Z])/g, "$1-$2").toLowerCase();
}
