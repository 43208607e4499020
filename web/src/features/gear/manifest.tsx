// Gear: the project's gear list, the gear packages, the shared list and the shortcut.
import { Route } from "react-router-dom";

import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { GEAR_GRID_SKELETON, GEAR_TABLE_SKELETON, standardFallback } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const GearList = lazyWithRetry(() => import("./pages/GearList"));
const UtilitiesGearPackages = pendingPage("UtilitiesGearPackages", "Gear packages");
const SharedGearList = pendingPage("SharedGearList", "Shared gear list");

export const gearManifest: FeatureManifest = {
  id: "gear",
  projectPages: [
    {
      navId: "gear",
      label: "Gear",
      icon: "package",
      routeSegment: "gear",
      permKey: "gear",
      searchScope: "gear",
      flagNavId: null,
      phone: { primaryRank: 3 },
      tab: { segment: "gear", label: "Gear" },
    },
  ],
  projectRoutes: () => <Route path="gear" element={<GearList />} />,
  keepAliveSegments: ["gear"],
  skeletons: {
    gear: (projectId, readMode) => {
      const mode = readMode(`gear:${projectId}`);
      if (mode === null || mode === "table") return standardFallback({ kind: "table", props: GEAR_TABLE_SKELETON });
      return standardFallback({ kind: "card-grid", props: GEAR_GRID_SKELETON });
    },
  },
  routes: [
    { path: "/utilities/gear-packages", area: "signed-in", element: <UtilitiesGearPackages /> },
    { path: "/share/gear/:token", area: "public", element: <SharedGearList /> },
  ],
  palette: [{ scope: "gear", chip: { label: "Gear", rank: 3 }, aliases: ["gear", "equipment"] }],
  shortcuts: [{ key: "g", alt: true, shift: true, label: "New gear item", action: "new-gear", scope: "gear" }],
};
