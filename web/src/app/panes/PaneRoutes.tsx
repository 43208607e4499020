// The routes of one pane, over the pane's own location: a project page under the project route,
// or, for a dashboard document beside it, the document editor.
import { Suspense } from "react";
import { Navigate, Outlet, Route, Routes, UNSAFE_RouteContext, type Location } from "react-router-dom";

import { ContentFallback } from "../../components/primitives/skeletons";
import { PageFlagGate } from "../../lib/featureFlags";
import { ShareDashboardGate } from "../../lib/shareDashboardAccess";
import { pages as P } from "../routes/pages";
import { workspaceDocIdFromKey } from "../tabs/model/tabKeys";

// Outside the project route's matches, so "/document/:id" resolves from the root.
const ROOT_ROUTE_CONTEXT = { outlet: null, matches: [], isDataRoute: false };

function ProjectPaneRoutes({ location }: { location: Location }) {
  return (
    <Routes location={location}>
      <Route index element={<P.ProjectOverview />} />
      <Route path="documents/:docId" element={<P.Diagrams />} />
      <Route path="diagrams/:docId" element={<P.Diagrams />} />
      <Route path="shotlist" element={<P.ShotList />} />
      <Route path="gear" element={<P.GearList />} />
      <Route path="people" element={<P.People />} />
      <Route path="schedule" element={<P.Schedule />} />
      <Route path="callsheets" element={<P.CallsheetList />} />
      <Route path="callsheets/dashboard" element={<P.CallsheetDashboard />} />
      <Route path="callsheets/:callsheetId" element={<P.CallsheetEditor />} />
      <Route
        path="shares"
        element={
          <ShareDashboardGate>
            <P.ShareDashboard />
          </ShareDashboardGate>
        }
      />
      <Route path="script" element={<P.Script />} />
      <Route path="finance" element={<Navigate to=".." relative="path" replace />} />
      <Route
        path="set-view"
        element={
          <PageFlagGate page="set-view">
            <P.SetView />
          </PageFlagGate>
        }
      />
      <Route
        path="camera-reports"
        element={
          <PageFlagGate page="camera-reports">
            <Outlet />
          </PageFlagGate>
        }
      >
        <Route index element={<P.CameraReportList />} />
        <Route path=":reportId" element={<P.CameraReportEditor />} />
      </Route>
    </Routes>
  );
}

export function PaneRoutes({ paneKey, paneLocation }: { paneKey: string; paneLocation: Location }) {
  return (
    <>
      <span data-spike-pane-loc={paneKey} data-loc={paneLocation.pathname} style={{ display: "none" }} />
      <Suspense fallback={<ContentFallback />}>
        {workspaceDocIdFromKey(paneKey) !== null ? (
          <UNSAFE_RouteContext.Provider value={ROOT_ROUTE_CONTEXT}>
            <Routes location={paneLocation}>
              <Route path="/document/:id" element={<P.DocumentEditor />} />
            </Routes>
          </UNSAFE_RouteContext.Provider>
        ) : (
          <ProjectPaneRoutes location={paneLocation} />
        )}
      </Suspense>
    </>
  );
}
