// The routes of one pane, over the pane's own location: a project page under the project route,
// or, for a dashboard document beside it, the document editor.
import { Suspense } from "react";
import { Routes, UNSAFE_RouteContext, type Location } from "react-router-dom";

import { ContentFallback } from "@/components/primitives/skeletons";
import { featureRoutes } from "../routes/featureRoutes";
import { projectPageRoutes } from "../routes/projectPageRoutes";
import { workspaceDocIdFromKey } from "../tabs/model/tabKeys";

// Outside the project route's matches, so "/document/:id" resolves from the root.
const ROOT_ROUTE_CONTEXT = { outlet: null, matches: [], isDataRoute: false };

function ProjectPaneRoutes({ location }: { location: Location }) {
  return <Routes location={location}>{projectPageRoutes()}</Routes>;
}

export function PaneRoutes({ paneKey, paneLocation }: { paneKey: string; paneLocation: Location }) {
  return (
    <>
      <span data-spike-pane-loc={paneKey} data-loc={paneLocation.pathname} style={{ display: "none" }} />
      <Suspense fallback={<ContentFallback />}>
        {workspaceDocIdFromKey(paneKey) !== null ? (
          <UNSAFE_RouteContext.Provider value={ROOT_ROUTE_CONTEXT}>
            <Routes location={paneLocation}>{featureRoutes("signed-in")}</Routes>
          </UNSAFE_RouteContext.Provider>
        ) : (
          <ProjectPaneRoutes location={paneLocation} />
        )}
      </Suspense>
    </>
  );
}
