// The administration console, behind the administrator check.
import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";

const Admin = pendingPage("Admin", "Admin console");

export const adminManifest: FeatureManifest = {
  id: "admin",
  routes: [{ path: "/_cx-panel/*", area: "admin", element: <Admin /> }],
};
