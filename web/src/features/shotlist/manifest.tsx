// The shot list: its project page, its shared page and its shortcuts.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { SHOTLIST_SKELETON } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { prefetchShotList, ShotListRoute } from "./pages/ShotListRoute";

const SharedShotList = lazyWithRetry(() => import("./pages/SharedShotList"));

export const shotlistManifest: FeatureManifest = {
  id: "shotlist",
  projectPages: [
    {
      navId: "shotlist",
      label: "Shot List",
      icon: "clapperboard",
      routeSegment: "shotlist",
      permKey: "shotlist",
      searchScope: "shotlist",
      flagNavId: null,
      phone: { primaryRank: 2 },
      tab: { segment: "shotlist", label: "Shot List" },
      prefetch: prefetchShotList,
    },
  ],
  projectRoutes: () => <Route path="shotlist" element={<ShotListRoute />} />,
  keepAliveSegments: ["shotlist"],
  skeletons: {
    shotlist: () => ({ skeleton: { kind: "table", props: SHOTLIST_SKELETON }, wrapper: { top: 16, bottom: 56, scrollsSideways: true } }),
  },
  routes: [{ path: "/share/:token", area: "public", element: <SharedShotList /> }],
  palette: [{ scope: "shotlist", chip: { label: "Shot list", rank: 1 }, aliases: ["shot", "shots", "shotlist", "scene", "scenes"] }],
  shortcuts: [
    { key: "\\", alt: true, label: "Toggle script dock", action: "toggle-script-dock", scope: "shotlist" },
    { key: "a", alt: true, shift: true, label: "New scene", action: "new-scene", scope: "shotlist" },
    { key: "t", alt: true, shift: true, label: "New shot", action: "new-shot", scope: "shotlist" },
  ],
};
