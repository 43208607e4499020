// The user's settings.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const Settings = lazyWithRetry(() => import("./pages/Settings"));

export const settingsManifest: FeatureManifest = {
  id: "settings",
  routes: [{ path: "/settings", area: "signed-in", element: <Settings /> }],
};
