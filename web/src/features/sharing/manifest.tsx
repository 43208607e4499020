// Sharing: a project's share dashboard, open to its one configured address, and the short links
// that lead to a shared page.
import { Route } from "react-router-dom";

import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { ShareDashboardGate } from "@/lib/flags/shareDashboardAccess";

const ShareDashboard = pendingPage("ShareDashboard", "Shares");
const ShortLinkRedirect = lazyWithRetry(() => import("./pages/ShortLinkRedirect"));

export const sharingManifest: FeatureManifest = {
  id: "sharing",
  projectRoutes: () => (
    <Route
      path="shares"
      element={
        <ShareDashboardGate>
          <ShareDashboard />
        </ShareDashboardGate>
      }
    />
  ),
  keepAliveSegments: ["shares"],
  routes: [{ path: "/l/:slug", area: "public", element: <ShortLinkRedirect /> }],
};
