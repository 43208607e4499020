// The features' routes of one area of the route table, from their manifests.
import type { ReactElement } from "react";
import { Route } from "react-router-dom";

import type { RouteArea } from "@/components/frame/featureManifest";
import { FEATURES } from "../features";

// A function, not a component: route tables take only routes and fragments of them as children.
export function featureRoutes(area: RouteArea, wrap: (element: ReactElement) => ReactElement = (element) => element) {
  return FEATURES.flatMap((feature) => feature.routes ?? [])
    .filter((route) => route.area === area)
    .map((route) => <Route key={route.path} path={route.path} element={wrap(route.element)} />);
}
