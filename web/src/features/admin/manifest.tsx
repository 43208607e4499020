// The administration console, behind the administrator check; its code loads on first visit.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const Admin = lazyWithRetry(() => import("./pages/AdminConsole"));

export const adminManifest: FeatureManifest = {
  id: "admin",
  routes: [{ path: "/_cx-panel/*", area: "admin", element: <Admin /> }],
};
