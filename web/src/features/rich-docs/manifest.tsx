// Documents: the project's documents page (also under its older diagrams address, a tab of its
// own on the desktop), the editor
// of a workspace document, and a document share link's landing and guest pages.
import { Route } from "react-router-dom";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import type { FeatureManifest } from "@/components/frame/featureManifest";
import {
  DOCUMENTS_GRID_SKELETON,
  DOCUMENTS_LIST_SKELETON,
  DOCUMENTS_TABLE_SKELETON,
  standardFallback,
  type ProjectPageSkeleton,
} from "@/components/primitives/skeletons";

const Diagrams = lazyWithRetry(() => import("./pages/Diagrams"));
const DocumentEditor = lazyWithRetry(() => import("./pages/DocumentEditor"));
const ShareLanding = lazyWithRetry(() => import("./pages/ShareLanding"));
const ShareDocument = lazyWithRetry(() => import("./pages/ShareDocument"));

// Both addresses remember one view mode.
const documentsSkeleton: ProjectPageSkeleton = (projectId, readMode) => {
  const mode = readMode(`diagrams:${projectId}`);
  if (mode === "table") return standardFallback({ kind: "table", props: DOCUMENTS_TABLE_SKELETON });
  if (mode === "rows") return standardFallback({ kind: "list", props: DOCUMENTS_LIST_SKELETON });
  return standardFallback({ kind: "card-grid", props: DOCUMENTS_GRID_SKELETON });
};

export const documentsManifest: FeatureManifest = {
  id: "documents",
  projectPages: [
    {
      navId: "docs",
      label: "Documents",
      icon: "folder-open",
      routeSegment: "documents",
      aliasSegments: ["diagrams"],
      permKey: "docs",
      searchScope: "docs",
      flagNavId: null,
      tab: { segment: "documents", label: "Documents" },
    },
  ],
  // The list is a page of its own in a pane, so a split can show it beside another page.
  keepAliveSegments: ["documents"],
  projectRoutes: () => (
    <>
      <Route path="documents" element={<Diagrams />} />
      <Route path="diagrams" element={<Diagrams />} />
      <Route path="documents/:docId" element={<Diagrams />} />
      <Route path="diagrams/:docId" element={<Diagrams />} />
    </>
  ),
  skeletons: { documents: documentsSkeleton, diagrams: documentsSkeleton },
  routes: [
    { path: "/document/:id", area: "signed-in", element: <DocumentEditor /> },
    { path: "/share/doc/:token", area: "public", element: <ShareLanding /> },
    { path: "/share/doc/:token/canvas", area: "public", element: <ShareDocument /> },
  ],
  palette: [{ scope: "docs", aliases: ["docs", "documents", "document"] }],
};
