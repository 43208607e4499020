// The page of /project/:id/shares: everything the project has handed out. The database decides
// who sees it (the project's editors) and who sees its activity (the owner and admins).
import { useCallback, useMemo, useState } from "react";
import { useParams } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { usePageBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { Tabs, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { useProjectTitle } from "@/features/projects/data/ProjectsProvider";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { ActivityTab } from "../components/ActivityTab";
import { DashboardSpinner } from "../components/DashboardSection";
import { DocumentSharesTab } from "../components/DocumentSharesTab";
import { PdfExportsTab } from "../components/PdfExportsTab";
import { ShareLinksTab } from "../components/ShareLinksTab";
import { useActorProfiles } from "../data/useActorProfiles";
import { usePdfExports } from "../data/usePdfExports";
import { useShareDashboardAccess } from "../data/shareDashboardAccess";
import { useShareEvents } from "../data/useShareEvents";
import { useShareLinkRows } from "../data/useShareLinkRows";
import { DASHBOARD_TAB_LABELS, dashboardTabs, shownDashboardTab, type DashboardTab } from "../model/dashboardTabs";
import { activeLinksLine, type ShareStatusFilter } from "../model/shareLinks";

function NoAccess() {
  return (
    <div
      data-testid="share-dashboard-denied"
      className="flex flex-col items-center justify-center"
      style={{ gap: 8, padding: 48, textAlign: "center" }}
    >
      <Icon name="lock" size="xl" />
      <p style={{ margin: 0, fontSize: 14, fontWeight: 500 }}>You don't have access to this page</p>
      <p style={{ margin: 0, fontSize: 12, color: "var(--text-sec)" }}>Contact the project owner or an admin to request access.</p>
    </div>
  );
}

function useSharingBreadcrumb(projectId: string, title: string) {
  const trail = useMemo(
    () => [{ label: "Home", href: "/" }, { label: title, href: `/project/${projectId}` }, { label: "Sharing" }],
    [projectId, title],
  );
  usePageBreadcrumb(trail);
}

export default function ShareDashboard() {
  const projectId = useParams().id ?? "";
  const title = useProjectTitle(projectId);
  const access = useShareDashboardAccess(projectId);
  useSharingBreadcrumb(projectId, title);
  return (
    <div data-testid="share-dashboard-page" style={{ width: "100%" }}>
      {access.isLoading ? (
        <DashboardSpinner label="Checking access" />
      ) : access.canEdit ? (
        <Dashboard projectId={projectId} title={title} isAdmin={access.isAdmin} />
      ) : (
        <NoAccess />
      )}
    </div>
  );
}

function Dashboard({ projectId, title, isAdmin }: { projectId: string; title: string; isAdmin: boolean }) {
  const [tab, setTab] = useState<DashboardTab>("links");
  const [filter, setFilter] = useState<ShareStatusFilter>("all");
  const [selected, setSelected] = useState<Set<string>>(() => new Set());
  const isMobile = useIsMobile();
  // Creator names for the histories: the people who made links, exported or changed a link.
  const exporters = usePdfExports(projectId).creatorIds;
  const sharers = useShareEvents(projectId, isAdmin).flatMap((event) => (event.user_id ? [event.user_id] : []));
  const links = useShareLinkRows(projectId);
  const profiles = useActorProfiles([...exporters, ...sharers, ...links.creatorIds]);
  const creatorName = useCallback((id: string) => profiles.get(id)?.displayName ?? null, [profiles]);
  const shown = shownDashboardTab(tab, isAdmin);
  return (
    <div className="flex flex-col" style={{ gap: 16, padding: 24, width: "100%", maxWidth: 1100 }}>
      <header className="flex flex-col" style={{ gap: 2 }}>
        <h1 style={{ margin: 0, fontSize: 20, fontWeight: 600 }}>Sharing</h1>
        <p style={{ margin: 0, fontSize: 13, color: "var(--text-ter)" }}>
          {title} · {activeLinksLine(links.totalCounts)}
        </p>
      </header>
      <Tabs value={shown} onValueChange={(next) => setTab(next as DashboardTab)} variant="underline">
        <TabsList aria-label="Sharing sections">
          {dashboardTabs(isAdmin).map((name) => (
            <TabsTrigger key={name} value={name}>
              {DASHBOARD_TAB_LABELS[name]}
            </TabsTrigger>
          ))}
        </TabsList>
      </Tabs>
      {shown === "links" ? (
        <ShareLinksTab
          projectId={projectId}
          links={links}
          creatorName={creatorName}
          canEdit
          isMobile={isMobile}
          filter={filter}
          onFilter={setFilter}
          selected={selected}
          onSelected={setSelected}
        />
      ) : null}
      {shown === "pdf" ? <PdfExportsTab projectId={projectId} projectTitle={title} canEdit creatorName={creatorName} /> : null}
      {shown === "documents" ? <DocumentSharesTab projectId={projectId} canEdit /> : null}
      {shown === "activity" ? <ActivityTab projectId={projectId} creatorName={creatorName} /> : null}
    </div>
  );
}
