// The project overview: the root page of every project.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const ProjectOverview = lazyWithRetry(() => import("./pages/ProjectOverview"));

export const overviewManifest: FeatureManifest = {
  id: "overview",
  projectPages: [
    {
      navId: "overview",
      label: "Project Overview",
      icon: "layout-dashboard",
      routeSegment: "",
      permKey: "overview",
      searchScope: "overview",
      flagNavId: null,
      phone: { label: "Overview", primaryRank: 1 },
      tab: { segment: "overview", label: "Overview" },
    },
  ],
  projectRoutes: () => <Route index element={<ProjectOverview />} />,
  palette: [{ scope: "overview", aliases: ["overview"] }],
};
