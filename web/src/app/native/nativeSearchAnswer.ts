// The answer to the native host's search request: the project search's records in the display
// order of their kinds, then the page shortcuts, in the shape the host draws. Pure.
import type { QuickAction } from "../palette/model/quickActions";
import { groupResultsByType } from "../palette/model/rankSearchResults";
import { resultTypeOf, type SearchResultItem } from "../palette/model/searchResultTypes";

export const MAX_HOST_RESULTS = 50;

export type HostSearchResult =
  | { id: string; type: string; typeLabel: string; title: string; subtitle: string; route: string }
  | { id: string; type: "page"; typeLabel: "Pages"; title: string; subtitle: "Go to page"; route: string; pageId: string };

export interface SearchResultsMessage {
  type: "search-results";
  requestId: number;
  query: string;
  projectId: string;
  results: HostSearchResult[];
  recents: [];
}

// The host picks a shortcut's icon by the page it opens; the call-sheet dashboard is a call-sheet page.
const SHORTCUT_PAGE_IDS: Readonly<Record<string, string>> = { "callsheet-dashboard": "callsheet" };

function recordResult(item: SearchResultItem): HostSearchResult {
  return {
    id: item.id,
    type: item.type,
    typeLabel: resultTypeOf(item.type).label,
    title: item.title,
    subtitle: item.context,
    route: item.route,
  };
}

function shortcutResult(action: QuickAction): HostSearchResult {
  const id = action.id.replace(/^open-/, "");
  return {
    id: `page-${id}`,
    type: "page",
    typeLabel: "Pages",
    title: action.label,
    subtitle: "Go to page",
    route: action.route,
    pageId: SHORTCUT_PAGE_IDS[id] ?? id,
  };
}

export function hostSearchResults(records: readonly SearchResultItem[], shortcuts: readonly QuickAction[]): HostSearchResult[] {
  const ordered = groupResultsByType(records).flatMap(([, items]) => items);
  return [...ordered.map(recordResult), ...shortcuts.map(shortcutResult)].slice(0, MAX_HOST_RESULTS);
}
