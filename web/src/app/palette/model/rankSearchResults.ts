// Which built items the user may see, and in what order.
import { pageAccess, type PagePermissions } from "@/lib/access/pagePermissions";
import { resultTypeOf, type PaletteScope, type SearchResultItem } from "./searchResultTypes";

export interface ResultFilter {
  scope: PaletteScope;
  isPageVisible: (flagPage: string) => boolean;
  /** The permissions that restrict the user; null for owners and while they are unknown. */
  permissions: PagePermissions | null;
}

export function keepsResult(item: SearchResultItem, filter: ResultFilter): boolean {
  const kind = resultTypeOf(item.type);
  if (filter.scope !== "all" && kind.scope !== filter.scope) return false;
  if (kind.flagPage && !filter.isPageVisible(kind.flagPage)) return false;
  if (!filter.permissions) return true;
  const level = pageAccess(filter.permissions, kind.page);
  return level !== "none" && !(level === "view" && kind.viewRestricted);
}

export function rankSearchResult(item: SearchResultItem, query: string): number {
  const title = item.title.toLowerCase();
  const context = item.context.toLowerCase();
  const score =
    title === query
      ? 0
      : title.startsWith(query)
        ? 5
        : title.includes(query)
          ? 12
          : context.startsWith(query)
            ? 18
            : context.includes(query)
              ? 22
              : item.filterText.toLowerCase().includes(query)
                ? 28
                : 50;
  return score + resultTypeOf(item.type).weight;
}

const titleOrder = new Intl.Collator(undefined, { sensitivity: "base" });

export function rankSearchResults(items: readonly SearchResultItem[], query: string, filter: ResultFilter): SearchResultItem[] {
  const q = query.toLowerCase();
  return items
    .filter((item) => keepsResult(item, filter))
    .map((item) => ({ item, rank: rankSearchResult(item, q), order: resultTypeOf(item.type).order }))
    .sort((a, b) => a.rank - b.rank || a.order - b.order || titleOrder.compare(a.item.title, b.item.title))
    .map((entry) => entry.item);
}

/** The ranked items as the palette lists them: one group per type in display order, ranks kept within. */
export function groupResultsByType(items: readonly SearchResultItem[]): [string, SearchResultItem[]][] {
  const groups = new Map<string, SearchResultItem[]>();
  for (const item of items) groups.set(item.type, [...(groups.get(item.type) ?? []), item]);
  return [...groups].sort(([a], [b]) => resultTypeOf(a).order - resultTypeOf(b).order);
}
