// The pages of one project, relative to its route: the route table mounts them under
// /project/:id, and each kept-alive pane resolves its own location against the same list. Each
// feature brings its own routes in its manifest.
import { Fragment } from "react";

import { FEATURES } from "../features";

// Functions, not components: route tables take only routes and fragments of them as children.
export function projectPageRoutes() {
  return FEATURES.map((feature) => (feature.projectRoutes ? <Fragment key={feature.id}>{feature.projectRoutes()}</Fragment> : null));
}
