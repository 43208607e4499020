// The schedule: its project page and its shared page.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const Schedule = lazyWithRetry(() => import("./pages/Schedule"));
const SharedSchedule = lazyWithRetry(() => import("./pages/SharedSchedule"));

export const scheduleManifest: FeatureManifest = {
  id: "schedule",
  projectPages: [
    {
      navId: "schedule",
      label: "Schedule",
      icon: "rows-3",
      routeSegment: "schedule",
      permKey: "schedule",
      searchScope: null,
      flagNavId: null,
      tab: { segment: "schedule", label: "Schedule" },
    },
  ],
  projectRoutes: () => <Route path="schedule" element={<Schedule />} />,
  keepAliveSegments: ["schedule"],
  skeletons: { schedule: () => ({ skeleton: { kind: "board" }, wrapper: null }) },
  routes: [{ path: "/share/schedule/:token", area: "public", element: <SharedSchedule /> }],
};
