// The page's addresses as route patterns ("/project/:id/shotlist"), read from the route table's
// own elements: nested paths are joined to their parents, an index route takes its parent's path
// and an optional segment gives a pattern with and one without it.
import type { ReactNode } from "react";
import { createRoutesFromElements, type RouteObject } from "react-router-dom";

import { AppRoutes } from "../../AppRoutes";

function joined(parent: string, path: string): string {
  const whole = path.startsWith("/") ? path : `${parent}/${path}`;
  return `/${whole.split("/").filter(Boolean).join("/")}`;
}

// "/live/:token?" is "/live" and "/live/:token".
function withoutOptionalSegments(pattern: string): string[] {
  const segments = pattern.split("/").filter(Boolean);
  const optional = segments.findIndex((segment) => segment.endsWith("?"));
  if (optional < 0) return [pattern];
  const kept = [...segments];
  kept[optional] = segments[optional]!.slice(0, -1);
  const dropped = segments.filter((_, index) => index !== optional);
  return [...withoutOptionalSegments(`/${kept.join("/")}`), ...withoutOptionalSegments(`/${dropped.join("/")}`)];
}

function collect(routes: readonly RouteObject[], parent: string, into: Set<string>) {
  for (const route of routes) {
    const path = joined(parent, route.path ?? "");
    if (route.path !== undefined || route.index) for (const pattern of withoutOptionalSegments(path)) into.add(pattern);
    if (route.children) collect(route.children, path, into);
  }
}

/** The patterns of a tree of <Route> elements, as a router would match them. */
export function routePatternsOf(elements: ReactNode): string[] {
  const patterns = new Set<string>();
  collect(createRoutesFromElements(elements), "", patterns);
  return [...patterns].sort();
}

// The route table's last route catches every other address to show the not-found page.
const NOT_FOUND_PATTERN = "/*";

/** The patterns of the page's route table, without its not-found catch-all. */
export function appRoutePatterns(): string[] {
  // AppRoutes is one <Routes> around the table's <Route> elements and calls no hooks itself, so
  // reading its element renders nothing.
  const table = AppRoutes() as { props: { children: ReactNode } };
  return routePatternsOf(table.props.children).filter((pattern) => pattern !== NOT_FOUND_PATTERN);
}
