// Call sheets: the list, the dashboard and the editor of a project, and the shared call sheet.
import { Route } from "react-router-dom";

import type { FeatureManifest } from "@/components/frame/featureManifest";
import { CALLSHEET_CARDS_SKELETON, CALLSHEET_TABLE_SKELETON, standardFallback } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const CallsheetList = lazyWithRetry(() => import("./pages/CallsheetList"));
const CallsheetDashboard = lazyWithRetry(() => import("./pages/CallsheetDashboard"));
const CallsheetEditor = lazyWithRetry(() => import("./pages/CallsheetEditor"));
const SharedCallsheet = lazyWithRetry(() => import("./pages/SharedCallsheet"));

export const callsheetsManifest: FeatureManifest = {
  id: "callsheets",
  projectPages: [
    {
      navId: "callsheet",
      label: "Callsheets",
      icon: "calendar-days",
      routeSegment: "callsheets",
      permKey: "callsheet",
      searchScope: "callsheet",
      flagNavId: null,
      phone: { primaryRank: 5 },
      tab: { segment: "callsheets", label: "Callsheets" },
    },
  ],
  projectRoutes: () => (
    <>
      <Route path="callsheets" element={<CallsheetList />} />
      <Route path="callsheets/dashboard" element={<CallsheetDashboard />} />
      <Route path="callsheets/:callsheetId" element={<CallsheetEditor />} />
    </>
  ),
  keepAliveSegments: ["callsheets"],
  skeletons: {
    callsheets: (projectId, readMode) => {
      const mode = readMode(`callsheets:${projectId}`);
      if (mode === "table") return standardFallback({ kind: "list", props: CALLSHEET_TABLE_SKELETON }, 16);
      if (mode === "kanban") return standardFallback({ kind: "kanban" }, 16);
      return standardFallback({ kind: "card-grid", props: CALLSHEET_CARDS_SKELETON }, 16);
    },
  },
  routes: [{ path: "/share/callsheet/:token", area: "public", element: <SharedCallsheet /> }],
  palette: [{ scope: "callsheet", chip: { label: "Callsheets", rank: 5 }, aliases: ["callsheet", "callsheets"] }],
};
