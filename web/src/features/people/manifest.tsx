// Cast and crew: the project's people page, the saved contacts, the shared page and the shortcuts.
import { Route } from "react-router-dom";

import { pendingPage } from "@/components/frame/pendingStandIns";
import type { FeatureManifest } from "@/components/frame/featureManifest";
import { PEOPLE_GRID_SKELETON, PEOPLE_LIST_SKELETON, PEOPLE_TABLE_SKELETON, standardFallback } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const People = lazyWithRetry(() => import("./pages/People"));
const UtilitiesContacts = pendingPage("UtilitiesContacts", "Contacts");
const SharedPeople = pendingPage("SharedPeople", "Shared people");

export const peopleManifest: FeatureManifest = {
  id: "people",
  projectPages: [
    {
      navId: "people",
      label: "Cast and Crew",
      icon: "users",
      routeSegment: "people",
      permKey: "people",
      searchScope: "people",
      flagNavId: null,
      phone: { label: "People", primaryRank: 4 },
      tab: { segment: "people", label: "Cast & Crew" },
    },
  ],
  projectRoutes: () => <Route path="people" element={<People />} />,
  keepAliveSegments: ["people"],
  skeletons: {
    people: (projectId, readMode) => {
      const mode = readMode(`people:${projectId}`);
      if (mode === "cards") return standardFallback({ kind: "card-grid", props: PEOPLE_GRID_SKELETON });
      if (mode === "list") return standardFallback({ kind: "list", props: PEOPLE_LIST_SKELETON });
      return standardFallback({ kind: "table", props: PEOPLE_TABLE_SKELETON });
    },
  },
  routes: [
    { path: "/utilities/contacts", area: "signed-in", element: <UtilitiesContacts /> },
    { path: "/share/people/:token", area: "public", element: <SharedPeople /> },
  ],
  palette: [{ scope: "people", chip: { label: "People", rank: 4 }, aliases: ["people", "cast", "crew", "contact", "contacts"] }],
  shortcuts: [
    { key: "c", alt: true, shift: true, label: "New cast member", action: "new-cast", scope: "people" },
    { key: "r", alt: true, shift: true, label: "New crew member", action: "new-crew", scope: "people" },
  ],
};
