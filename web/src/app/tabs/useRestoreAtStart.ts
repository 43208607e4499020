// When the desktop application opens on the dashboard, it goes back to the tab the user worked in
// last, once the stored state has loaded and, for documents, once their homes are checked.
import { useEffect, useRef } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { isDesktop } from "@/lib/host/host";
import { useTabProjects } from "./data/useTabProjects";
import { tabPath } from "./model/state";
import { docIdFromKey, projectPagePath } from "./model/tabKeys";
import type { TabsEngine } from "./DesktopTabsProvider";
import type { HydrationStatus } from "./useTabsHydration";

export function useRestoreAtStart(engine: TabsEngine, hydration: HydrationStatus): void {
  const desktop = engine.enabled && isDesktop();
  const projects = useTabProjects(desktop);
  const location = useLocation();
  const navigate = useNavigate();
  const settled = useRef(false);
  const { stateRef } = engine;

  useEffect(() => {
    if (!desktop || settled.current || hydration.hydratedFor === null) return;
    // Any other address at start was opened on purpose, by a link or a reload.
    if (location.pathname !== "/" || location.search !== "" || location.hash !== "") {
      settled.current = true;
      return;
    }
    const last = stateRef.current.lastActive;
    if (last === null) {
      settled.current = true;
      return;
    }
    const isDocument = "workspaceDocId" in last || docIdFromKey(last.segment) !== null;
    if (isDocument && !hydration.scopeCheckDone) return;
    if ("workspaceDocId" in last) {
      settled.current = true;
      const path = stateRef.current.workspaceDocs[last.workspaceDocId]?.path;
      if (path !== undefined) void navigate(path, { replace: true });
      return;
    }
    if (projects.length === 0) return;
    settled.current = true;
    if (!projects.some((project) => project.id === last.projectId)) return;
    const fallback = projectPagePath(last.projectId, docIdFromKey(last.segment) !== null ? "overview" : last.segment);
    void navigate(tabPath(stateRef.current, last.projectId, last.segment) ?? fallback, { replace: true });
  }, [desktop, hydration, projects, location, navigate, stateRef]);
}
