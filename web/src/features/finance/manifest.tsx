// Finance: a project page behind its flag; its address leads back to the overview until the page exists.
import { Navigate, Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";

export const financeManifest: FeatureManifest = {
  id: "finance",
  projectPages: [
    {
      navId: "finance",
      label: "Finance",
      icon: "wallet-minimal",
      routeSegment: "finance",
      permKey: "finance",
      searchScope: "finance",
      flagNavId: "finance",
      tab: { segment: "finance", label: "Finance" },
    },
  ],
  projectRoutes: () => <Route path="finance" element={<Navigate to=".." relative="path" replace />} />,
  palette: [{ scope: "finance", chip: { label: "Finance", rank: 7 }, aliases: ["finance", "budget"] }],
};
