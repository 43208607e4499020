// The user's brands.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const UtilitiesBranding = lazyWithRetry(() => import("./pages/UtilitiesBranding"));

export const brandingManifest: FeatureManifest = {
  id: "branding",
  routes: [{ path: "/utilities/branding", area: "signed-in", element: <UtilitiesBranding /> }],
};
