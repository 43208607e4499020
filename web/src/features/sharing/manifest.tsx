// Sharing: a project's share dashboard, open to the project's editors (the database decides),
// and the short links that lead to a shared page.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const ShareDashboard = lazyWithRetry(() => import("./pages/ShareDashboard"));
const ShortLinkRedirect = lazyWithRetry(() => import("./pages/ShortLinkRedirect"));

export const sharingManifest: FeatureManifest = {
  id: "sharing",
  projectRoutes: () => <Route path="shares" element={<ShareDashboard />} />,
  keepAliveSegments: ["shares"],
  routes: [{ path: "/l/:slug", area: "public", element: <ShortLinkRedirect /> }],
};
