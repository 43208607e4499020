// The page of /project/:id/callsheets/dashboard: who was sent each call sheet, who opened it and
// who confirmed their presence, for all of the project's call sheets and for each one.
import { Suspense, useMemo, useState } from "react";
import { useNavigate, useParams } from "react-router-dom";

import { usePageBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Skeleton } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { useProjectTitle } from "@/features/projects/data/ProjectsProvider";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";

import { AtAGlance } from "../components/dashboard/AtAGlance";
import { CallsheetRecipientsSheet } from "../components/dashboard/CallsheetRecipientsSheet";
import { OverviewTiles } from "../components/dashboard/OverviewTiles";
import { PerCallsheetList } from "../components/dashboard/PerCallsheetList";
import { useCallsheetConfirmationOverview } from "../data/useCallsheetConfirmationOverview";
import { lastActivity, overviewTotals, type ConfirmationOverviewRow } from "../model/confirmationOverview";

// The chart library is large; the figures show while it loads.
const StatusMixChart = lazyWithRetry(() =>
  import("../components/dashboard/StatusMixChart").then((module) => ({ default: module.StatusMixChart })),
);

function useDashboardBreadcrumb(projectId: string) {
  const title = useProjectTitle(projectId);
  const trail = useMemo(
    () => [
      { label: "Home", href: "/" },
      { label: title, href: `/project/${projectId}` },
      { label: "Callsheets", href: `/project/${projectId}/callsheets` },
      { label: "Dashboard" },
    ],
    [projectId, title],
  );
  usePageBreadcrumb(trail);
}

function DashboardSkeleton() {
  return (
    <div className="flex flex-col gap-4" aria-busy="true" data-testid="callsheet-dashboard-loading">
      <div className="grid grid-cols-2 gap-3 md:grid-cols-5">
        {[0, 1, 2, 3, 4].map((tile) => (
          <Skeleton key={tile} className="h-20" />
        ))}
      </div>
      <div className="grid gap-4 md:grid-cols-[1fr_2fr]">
        <Skeleton className="h-60" />
        <Skeleton className="h-60" />
      </div>
      <Skeleton className="h-80" />
    </div>
  );
}

function NoCallsheets({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  return (
    <div className="flex flex-col items-center gap-2 py-16 text-center">
      <Icon name="file-text" size="xl" />
      <p className="text-sm font-medium">No callsheets yet</p>
      <p className="text-sm text-muted-foreground">Create a callsheet and send it to start tracking confirmations.</p>
      <Button variant="secondary" onClick={() => navigate(`/project/${projectId}/callsheets`)}>
        Go to callsheets
      </Button>
    </div>
  );
}

function DashboardBody({ projectId }: { projectId: string }) {
  const navigate = useNavigate();
  const { data, error, isLoading, dataUpdatedAt } = useCallsheetConfirmationOverview(projectId);
  const [selected, setSelected] = useState<ConfirmationOverviewRow | null>(null);
  const rows = useMemo(() => data ?? [], [data]);
  const totals = useMemo(() => overviewTotals(rows), [rows]);
  // Relative times are read against the moment the figures arrived, so each refresh moves them on.
  const now = dataUpdatedAt || Date.now();

  if (isLoading) return <DashboardSkeleton />;
  if (error) return <p className="text-sm text-red-600">{error.message || "Failed to load dashboard"}</p>;
  if (rows.length === 0) return <NoCallsheets projectId={projectId} />;
  return (
    <div className="flex flex-col gap-4">
      <OverviewTiles totals={totals} />
      <div className="grid gap-4 md:grid-cols-[1fr_2fr]">
        <Suspense fallback={<Skeleton className="h-60" />}>
          <StatusMixChart totals={totals} />
        </Suspense>
        <AtAGlance totals={totals} rowCount={rows.length} lastActivityAt={lastActivity(rows)} now={now} />
      </div>
      <PerCallsheetList rows={rows} now={now} onOpen={setSelected} />
      <CallsheetRecipientsSheet
        row={selected}
        onClose={() => setSelected(null)}
        onOpenCallsheet={(row) => {
          setSelected(null);
          navigate(`/project/${projectId}/callsheets/${row.callsheet_id}`);
        }}
      />
    </div>
  );
}

export default function CallsheetDashboard() {
  const projectId = useParams().id ?? "";
  useDashboardBreadcrumb(projectId);
  return (
    <ProjectTimeFormatScope projectId={projectId}>
      <div className="mx-auto w-full max-w-6xl p-6" data-testid="callsheet-dashboard-page">
        <h1 className="mb-4 text-xl font-semibold">Callsheet confirmations</h1>
        <DashboardBody projectId={projectId} />
      </div>
    </ProjectTimeFormatScope>
  );
}
