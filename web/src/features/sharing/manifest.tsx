// Sharing: a project's share dashboard, open to its one configured address.
import { Route } from "react-router-dom";

import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { ShareDashboardGate } from "@/lib/flags/shareDashboardAccess";

const ShareDashboard = pendingPage("ShareDashboard", "Shares");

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
};
