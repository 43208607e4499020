// The frame of one project's pages: it tells the frame which project is open, keeps the project's
// offline marks, undo scopes and drawers, counts this window on the project's realtime gate, shows
// the offline state, checks page permissions and serves the preset sandbox, whose writes are held
// back per project.
import { useQueryClient } from "@tanstack/react-query";
import { Suspense, useEffect, type CSSProperties, type ReactNode } from "react";
import { Navigate, useParams } from "react-router-dom";

import { ContentFallback } from "@/components/primitives/skeletons";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { isNativeHosted } from "@/lib/host/host";
import { OfflineCacheProvider, useOfflineCache } from "@/lib/offline/OfflineCacheProvider";
import { oldestShownDataAt } from "@/lib/offline/shownDataAt";
import { useProjectSnapshot } from "@/lib/desktop/useProjectSnapshot";
import { useProjectPresence } from "@/features/collaboration/presence/project/useProjectPresence";
import { usePinnedSidebarItems } from "@/features/rich-docs/data/usePinnedSidebarItems";
import { useShareScope } from "@/features/collaboration/share/shareActions";
import { trackEvent } from "@/lib/analytics/analytics";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { GlobalUndoProvider } from "@/components/frame/GlobalUndo";
import { PageDrawerRow, PageDrawersProvider } from "@/components/frame/PageDrawers";
import { useSidebarHost } from "../layout/SidebarHost";
import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { HOSTED_GLASS_BOTTOM, HOSTED_GLASS_TOP } from "../layout/useHostedGlassClearance";
import { isMobileShellEnabled } from "../navigation/mobileShell";
import { ProjectOutlet } from "../panes/ProjectOutlet";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { useLayoutSandboxEnabled } from "@/lib/preset/useLayoutSandboxEnabled";
import { OfflineBanner } from "./OfflineBanner";
import { ProjectContextMenuProvider } from "./ProjectContextMenu";
import { PresetSandboxProvider } from "@/components/frame/PresetSandboxContext";
import { PresetSandboxStatusBar } from "./PresetSandboxStatusBar";
import { ProjectPageAccessGate } from "./ProjectPageAccessGate";
import { useProjectAccess } from "./projectAccess";
import { seedPresetSandbox } from "./seedPresetSandbox";

/** The oldest moment any shown list was cached at, while some are marked offline. */
export function oldestCachedAt(cachedAtMap: Readonly<Record<string, number>>): number | null {
  const times = Object.values(cachedAtMap);
  return times.length > 0 ? Math.min(...times) : null;
}

function FloatingStatus({ children }: { children: ReactNode }) {
  return (
    <div
      style={{
        position: "fixed",
        left: 12,
        right: 12,
        bottom: "calc(env(safe-area-inset-bottom) + 92px)",
        maxWidth: 448,
        margin: "0 auto",
      }}
    >
      {children}
    </div>
  );
}

// The native host draws its title bar above the page and its tab bar below it.
const NATIVE_PHONE_CONTENT: CSSProperties = { overflow: "auto", paddingTop: HOSTED_GLASS_TOP, paddingBottom: HOSTED_GLASS_BOTTOM };
const DESKTOP_CONTENT: CSSProperties = { overflow: "auto", margin: "0 -8px", padding: "0 8px" };

export function ProjectShellInner() {
  const { id = "" } = useParams();
  const isSandbox = id === PRESET_PROJECT_ID;
  const access = useProjectAccess(id);
  const title = access.status === "ready" ? access.title : null;
  const breadcrumb = useTopbarBreadcrumb();
  const setBase = breadcrumb?.setBase;
  const { setScope } = useSidebarHost();
  const online = useOnlineStatus();
  const phone = useIsMobile();
  const native = isNativeHosted();
  const phoneShell = phone && isMobileShellEnabled() && !native;
  const offline = !isSandbox && !online;
  const { cachedAtMap } = useOfflineCache();
  const queryCache = useQueryClient().getQueryCache();
  const cachedAt = offline ? (oldestCachedAt(cachedAtMap) ?? oldestShownDataAt(queryCache, id)) : null;
  useProjectSnapshot(isSandbox ? undefined : id);
  useProjectPresence(isSandbox ? undefined : id);

  useEffect(() => {
    if (!isSandbox) trackEvent("project_opened", { project_id: id });
  }, [id, isSandbox]);

  useEffect(() => {
    setBase?.([{ label: "Home", href: "/" }, { label: title ?? "Project" }]);
    return () => setBase?.(null);
  }, [setBase, title]);

  const { pinnedItems, onReorderPinned } = usePinnedSidebarItems(isSandbox ? undefined : id);
  useEffect(() => {
    setScope({ mode: "project", projectId: id, projectName: title ?? "", pinnedItems, onReorderPinned });
    return () => setScope(null);
  }, [setScope, id, title, pinnedItems, onReorderPinned]);

  // Every project page offers the top bar's Share button; what it holds is the page's own.
  useShareScope();

  return (
    <div data-testid="project-shell" data-project-id={id} className="flex flex-col" style={{ height: phoneShell ? undefined : "100%" }}>
      {!phone && (offline || isSandbox) ? (
        <div className="px-3 md:px-4" style={{ paddingTop: 6, paddingBottom: 6 }}>
          {isSandbox ? <PresetSandboxStatusBar /> : <OfflineBanner cachedAt={cachedAt} />}
        </div>
      ) : null}
      <ProjectContextMenuProvider>
        <PageDrawerRow
          rowStyle={{ flex: 1 }}
          contentStyle={phoneShell ? undefined : native && phone ? NATIVE_PHONE_CONTENT : DESKTOP_CONTENT}
        >
          <ProjectPageAccessGate>
            <Suspense fallback={<ContentFallback />}>
              <ProjectOutlet />
            </Suspense>
          </ProjectPageAccessGate>
        </PageDrawerRow>
      </ProjectContextMenuProvider>
      {phone && isSandbox ? (
        <FloatingStatus>
          <PresetSandboxStatusBar />
        </FloatingStatus>
      ) : phone && offline ? (
        <FloatingStatus>
          <OfflineBanner cachedAt={cachedAt} />
        </FloatingStatus>
      ) : null}
    </div>
  );
}

// Writes the sample project into the cache on each entry into the sandbox.
function useSeededSandbox(isSandbox: boolean): void {
  const queryClient = useQueryClient();
  useEffect(() => {
    if (!isSandbox) return;
    try {
      seedPresetSandbox(queryClient);
    } catch (error) {
      console.error("[preset-sandbox] failed to seed mock data", error);
    }
  }, [isSandbox, queryClient]);
}

export function ProjectShell() {
  const { id } = useParams();
  const isSandbox = id === PRESET_PROJECT_ID;
  const { state, blocksSandboxProject } = useLayoutSandboxEnabled();
  const open = !(isSandbox && (state === "loading" || blocksSandboxProject(id)));
  useSeededSandbox(isSandbox && open);
  // A reload inside the sandbox waits for the flag rather than leaving before it is known.
  if (isSandbox && state === "loading") return <ContentFallback />;
  if (!open) return <Navigate to="/" replace />;
  return (
    <PresetSandboxProvider active={isSandbox}>
      <OfflineCacheProvider>
        <GlobalUndoProvider>
          <PageDrawersProvider>
            <ProjectShellInner />
          </PageDrawersProvider>
        </GlobalUndoProvider>
      </OfflineCacheProvider>
    </PresetSandboxProvider>
  );
}
