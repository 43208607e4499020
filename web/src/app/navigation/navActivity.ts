// Which sidebar row a location makes active.

export interface NavLocation {
  pathname: string;
  search: string;
}

const params = (search: string) => new URLSearchParams(search);

/** Active rule of the dashboard rows: the home list without filters, a filter or document kind, or a path below. */
export function isDashboardItemActive(id: string, href: string, { pathname, search }: NavLocation): boolean {
  const query = params(search);
  if (id === "home") return pathname === "/" && !query.has("filter") && !query.has("doctype");
  const [path, hrefQuery = ""] = href.split("?");
  if (hrefQuery) {
    if (pathname !== path) return false;
    for (const [key, value] of params(hrefQuery)) if (query.get(key) !== value) return false;
    return true;
  }
  return pathname === path || pathname.startsWith(`${path}/`);
}

/** A project row is active on its page and below; the overview only on exactly the project's path. */
export function isProjectItemActive(id: string, href: string, pathname: string): boolean {
  if (id === "overview") return pathname === href;
  return pathname === href || pathname.startsWith(`${href}/`);
}
