// The dashboard: the signed-in home page.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const Index = lazyWithRetry(() => import("./pages/Index"));

export const dashboardManifest: FeatureManifest = {
  id: "dashboard",
  routes: [{ path: "/", area: "signed-in", element: <Index /> }],
};
