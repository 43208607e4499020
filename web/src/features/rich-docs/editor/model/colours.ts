// The document palette: eight choices of the design tokens for text, highlights, blocks and table
// cells. A stored colour is the token's computed value; the alias stylesheet makes it follow the
// theme.
export interface ColourChoice {
  id: string;
  label: string;
  property: string | null;
}

export const DOCUMENT_COLOUR_CHOICES: readonly ColourChoice[] = [
  { id: "default", label: "Default", property: null },
  { id: "kodak", label: "Kodak", property: "--color-brand-kodak" },
  { id: "midnight-blue", label: "Midnight Blue", property: "--color-brand-midnight-blue" },
  { id: "olive", label: "Olive", property: "--color-brand-olive" },
  { id: "amber", label: "Amber", property: "--color-brand-amber" },
  { id: "film-shadow-teal", label: "Film Shadow Teal", property: "--color-brand-film-shadow-teal" },
  { id: "reelmark-red", label: "Reelmark Red", property: "--color-brand-reelmark-red" },
  { id: "location-ext-9", label: "Location Ext 9", property: "--color-location-ext-9" },
];

export type ColourState = { state: "inactive"; value: null } | { state: "active"; value: string } | { state: "mixed"; value: null };

/** One state over the stored values of a selection: none, one value, or mixed. */
export function colourSelectionState(values: readonly (string | null | undefined)[]): ColourState {
  const distinct = new Set(values.map((value) => (value ?? "").trim().toLowerCase()).map((value) => (value === "default" ? "" : value)));
  if (distinct.size > 1) return { state: "mixed", value: null };
  const [only] = distinct;
  return only ? { state: "active", value: only } : { state: "inactive", value: null };
}

const HEX = /^#[0-9a-fA-F]{3,8}$/;
const FUNCTIONAL = /^(?:rgb|rgba|hsl|hsla)\([0-9.,%\s/+-]*(?:deg|rad|grad|turn)?[0-9.,%\s/+-]*\)$/i;
const WORD = /^[A-Za-z]+$/;
const VARIABLE = /^var\(--[A-Za-z0-9_-]+\)$/;

/** A colour safe to write into a style attribute, or null. */
export function safeColour(value: unknown): string | null {
  if (typeof value !== "string") return null;
  const trimmed = value.trim();
  if (trimmed.length < 1 || trimmed.length > 64 || trimmed.toLowerCase() === "default") return null;
  return HEX.test(trimmed) || FUNCTIONAL.test(trimmed) || WORD.test(trimmed) || VARIABLE.test(trimmed) ? trimmed : null;
}

/** The token's current value on the page root, as stored in the document. */
export function computedColour(property: string): string {
  return getComputedStyle(document.documentElement).getPropertyValue(property).trim();
}
