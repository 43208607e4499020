// Brand colours are kept as "#RRGGBB" only: share pages and exports put them into styles as
// they are, so anything else is refused before it is saved.
const HEX_COLOR = /^#[0-9A-Fa-f]{6}$/;

export const COLOR_FORMAT_TEXT = "Use a colour like #4A90A4";

export function isHexColor(text: string): boolean {
  return HEX_COLOR.test(text);
}

/** The field's error text, or null when the value may be saved (an optional field may be empty). */
export function colorError(text: string, optional: boolean): string | null {
  if (optional && text === "") return null;
  return isHexColor(text) ? null : COLOR_FORMAT_TEXT;
}
