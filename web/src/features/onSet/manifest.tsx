// On set: the set view and the camera reports of a project (each behind its page flag), and the
// live feed that a link opens.
import { Outlet, Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { PageFlagGate } from "@/lib/flags/featureFlags";

const SetView = lazyWithRetry(() => import("./pages/SetView"));
const CameraReportList = lazyWithRetry(() => import("./pages/CameraReportList"));
const CameraReportEditor = lazyWithRetry(() => import("./pages/CameraReportEditor"));
const LiveFeedView = lazyWithRetry(() => import("./pages/LiveFeedView"));

export const onSetManifest: FeatureManifest = {
  id: "on-set",
  projectPages: [
    {
      navId: "set-view",
      label: "Set View",
      icon: "scan-line",
      routeSegment: "set-view",
      permKey: "set-view",
      searchScope: "production",
      flagNavId: "set-view",
      tab: { segment: "set-view", label: "Set View" },
    },
    {
      navId: "camera-reports",
      label: "Camera Reports",
      icon: "camera",
      routeSegment: "camera-reports",
      permKey: "camera-reports",
      searchScope: "production",
      flagNavId: "camera-reports",
      phone: { needsShootDays: true },
      tab: { segment: "camera-reports", label: "Camera Reports" },
    },
  ],
  projectRoutes: () => (
    <>
      <Route
        path="set-view"
        element={
          <PageFlagGate page="set-view">
            <SetView />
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
        <Route index element={<CameraReportList />} />
        <Route path=":reportId" element={<CameraReportEditor />} />
      </Route>
    </>
  ),
  keepAliveSegments: ["set-view", "camera-reports"],
  routes: [{ path: "/live/:token?", area: "public", element: <LiveFeedView /> }],
  palette: [
    {
      scope: "production",
      chip: { label: "Production", rank: 6 },
      aliases: ["production", "set", "camera-report", "camera-reports", "shoot-day", "shoot-days"],
    },
  ],
};
