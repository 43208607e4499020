// The pages of one project, relative to its route: the route table mounts them under
// /project/:id, and each kept-alive pane resolves its own location against the same list.
import { Navigate, Outlet, Route } from "react-router-dom";

import { PageFlagGate } from "@/lib/flags/featureFlags";
import { ShareDashboardGate } from "@/lib/flags/shareDashboardAccess";
import { pages as P } from "./pages";

// A function, not a component: route tables take only routes and fragments of them as children.
export function projectPageRoutes() {
  return (
    <>
      <Route index element={<P.ProjectOverview />} />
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
      <Route path="documents/:docId" element={<P.Diagrams />} />
      <Route path="diagrams/:docId" element={<P.Diagrams />} />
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
    </>
  );
}
