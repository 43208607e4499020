// The design lab.
import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";

const LabRoutes = pendingPage("LabRoutes", "Design lab");

export const labManifest: FeatureManifest = {
  id: "lab",
  routes: [{ path: "/lab/*", area: "public", element: <LabRoutes /> }],
};
