// The design lab: its own route module below /lab, outside the signed-in layout.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const LabRoutes = lazyWithRetry(() => import("./pages/LabRoutes"));

export const labManifest: FeatureManifest = {
  id: "lab",
  routes: [{ path: "/lab/*", area: "public", element: <LabRoutes /> }],
};
