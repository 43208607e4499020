// How the palette's text becomes the search's arguments.

export const MAX_QUERY_LENGTH = 120;
export const MIN_QUERY_LENGTH = 2;
export const SHOT_NUMBER_DEBOUNCE_MS = 150;
export const TEXT_DEBOUNCE_MS = 280;

export function normaliseSearchQuery(raw: string): string {
  return raw.trim().replace(/,/g, " ").replace(/\s+/g, " ").trim().slice(0, MAX_QUERY_LENGTH);
}

/** 1 to 3 digits and up to 3 letters, at most 8 characters: "12", "12A", "3BC". */
export function looksLikeShotNumber(query: string): boolean {
  return query.length >= 1 && query.length <= 8 && /^\d{1,3}[A-Za-z]{0,3}$/.test(query);
}

/** The scene position a query asks for: "scene 12", a word "scene12" anywhere, or a bare 1 to 999. */
export function sceneNumberFromQuery(query: string): number | null {
  const whole = /^scene\s*(\d{1,4})$/i.exec(query);
  if (whole) return Number(whole[1]);
  const word = /(?:^|\s)scene\s*(\d{1,4})(?=\s|$)/i.exec(query);
  if (word) return Number(word[1]);
  if (/^\d{1,4}$/.test(query)) {
    const number = Number(query);
    if (number >= 1 && number <= 999) return number;
  }
  return null;
}

/** The script scene number a query asks for: the query is one to four digits. */
export function scriptSceneNumberFromQuery(query: string): number | null {
  return /^\d{1,4}$/.test(query) ? Number(query) : null;
}

export function debounceFor(query: string): number {
  return looksLikeShotNumber(query) ? SHOT_NUMBER_DEBOUNCE_MS : TEXT_DEBOUNCE_MS;
}
