// The frame of one project's pages: it tells the frame which project is open, keeps the project's
// undo scopes and drawers, shows the offline state, checks page permissions and serves the preset
// sandbox, whose writes are held back per project.
import { Suspense, useEffect } from "react";
import { Navigate, Outlet, useParams } from "react-router-dom";

import { ContentFallback } from "../../components/primitives/skeletons";
import { useOnlineStatus } from "../../lib/connectivity";
import { trackEvent } from "../../lib/analytics";
import { useIsMobile } from "../../lib/useIsMobile";
import { GlobalUndoProvider } from "../layout/GlobalUndo";
import { PageDrawerRow, PageDrawersProvider } from "../layout/PageDrawers";
import { useSidebarHost } from "../layout/SidebarHost";
import { useTopbarBreadcrumb } from "../layout/TopbarBreadcrumb";
import { isMobileShellEnabled } from "../navigation/mobileShell";
import { PRESET_PROJECT_ID } from "../routes/presetProject";
import { LAYOUT_SANDBOX_FLAG } from "../routes/useLayoutSandboxEnabled";
import { useFeatureFlag } from "../../lib/featureFlags";
import { isFlagOnByPolicy, withOverride } from "../../lib/flagPolicy";
import { OfflineBanner } from "./OfflineBanner";
import { PresetSandboxProvider } from "./PresetSandboxContext";
import { ProjectPageAccessGate } from "./ProjectPageAccessGate";
import { useProjectAccess } from "./projectAccess";

export function ProjectShellInner() {
  const { id = "" } = useParams();
  const isSandbox = id === PRESET_PROJECT_ID;
  const access = useProjectAccess(id);
  const title = access.status === "ready" ? access.title : null;
  const breadcrumb = useTopbarBreadcrumb();
  const setBase = breadcrumb?.setBase;
  const { setScope } = useSidebarHost();
  const online = useOnlineStatus();
  const phoneShell = useIsMobile() && isMobileShellEnabled();
  const offline = !isSandbox && !online;

  useEffect(() => {
    if (!isSandbox) trackEvent("project_opened", { project_id: id });
  }, [id, isSandbox]);

  useEffect(() => {
    setBase?.([{ label: "Home", href: "/" }, { label: title ?? "Project" }]);
    return () => setBase?.(null);
  }, [setBase, title]);

  useEffect(() => {
    setScope({ mode: "project", projectId: id, projectName: title ?? "", pinnedItems: [] });
    return () => setScope(null);
  }, [setScope, id, title]);

  return (
    <div data-testid="project-shell" data-project-id={id} className="flex flex-col" style={{ height: phoneShell ? undefined : "100%" }}>
      {!phoneShell && offline ? (
        <div className="px-3 md:px-4" style={{ paddingTop: 6, paddingBottom: 6 }}>
          <OfflineBanner />
        </div>
      ) : null}
      <PageDrawerRow rowStyle={{ flex: 1 }} contentStyle={phoneShell ? undefined : { overflow: "auto", margin: "0 -8px", padding: "0 8px" }}>
        <ProjectPageAccessGate>
          <Suspense fallback={<ContentFallback />}>
            <Outlet />
          </Suspense>
        </ProjectPageAccessGate>
      </PageDrawerRow>
      {phoneShell && offline ? (
        <div style={{ position: "fixed", left: 12, right: 12, bottom: "calc(env(safe-area-inset-bottom) + 92px)", maxWidth: 448, margin: "0 auto" }}>
          <OfflineBanner />
        </div>
      ) : null}
    </div>
  );
}

export function ProjectShell() {
  const { id } = useParams();
  const isSandbox = id === PRESET_PROJECT_ID;
  // The sandbox flag, with the local override that opens the sandbox before the flag ships.
  const state = withOverride(LAYOUT_SANDBOX_FLAG, useFeatureFlag(LAYOUT_SANDBOX_FLAG));
  if (isSandbox && state === "loading") return <ContentFallback />;
  if (isSandbox && !isFlagOnByPolicy(LAYOUT_SANDBOX_FLAG, state)) return <Navigate to="/" replace />;
  return (
    <PresetSandboxProvider active={isSandbox}>
      <GlobalUndoProvider>
        <PageDrawersProvider>
          <ProjectShellInner />
        </PageDrawersProvider>
      </GlobalUndoProvider>
    </PresetSandboxProvider>
  );
}
