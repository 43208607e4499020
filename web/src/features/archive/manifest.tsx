// The archive of the user's archived projects.
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const Archive = lazyWithRetry(() => import("./pages/ArchivePage"));

export const archiveManifest: FeatureManifest = {
  id: "archive",
  routes: [{ path: "/archive", area: "signed-in", element: <Archive /> }],
};
