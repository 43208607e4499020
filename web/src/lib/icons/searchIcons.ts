// The icon picker's search: names containing the query, in the set's order, bounded so that a
// one-letter query never scans or draws the whole set.
import { ICON_NAMES } from "./iconModules";

export const ICON_SEARCH_LIMIT = 60;

export type IconSearchResult = { names: string[]; truncated: boolean };

export function searchIcons(query: string, names: readonly string[] = ICON_NAMES): IconSearchResult {
  const found: string[] = [];
  for (const name of names) {
    if (!name.includes(query)) continue;
    found.push(name);
    if (found.length > ICON_SEARCH_LIMIT) break;
  }
  return { names: found.slice(0, ICON_SEARCH_LIMIT), truncated: found.length > ICON_SEARCH_LIMIT };
}
