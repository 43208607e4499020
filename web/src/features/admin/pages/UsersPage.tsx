// The console's users: every account with a population filter, a search and paging, or the
// detail of the account chosen.
import UserCheck from "lucide-react/icons/user-check";
import Users from "lucide-react/icons/users";
import { useState } from "react";

import { SearchField } from "@/components/primitives/Search";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { useAuth } from "@/lib/auth/AuthProvider";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { AdminErrorPanel } from "../components/AdminErrorPanel";
import { AdminPage } from "../components/AdminPage";
import { StatCard } from "../components/StatCard";
import { UserCards } from "../components/UserCards";
import { UsersPager } from "../components/UsersPager";
import { UsersTable } from "../components/UsersTable";
import { DeleteAccountDialog } from "../erasure/DeleteAccountDialog";
import { ErasureObligationsCard } from "../erasure/ErasureObligationsCard";
import { OrphanedUploadsCard } from "../erasure/OrphanedUploadsCard";
import { useAdminUsers, useListMetricsSwitch } from "../data/useAdminUsers";
import { useDebouncedValue } from "../data/useDebouncedValue";
import { formatCount } from "../model/figures";
import { filterLabels, hasPopulationScope, summaryText, visibleUsers, type Exclusion } from "../model/users";
import { UserDetail } from "./UserDetail";
import { AdminSpinner } from "../components/AdminSpinner";

const NOTE =
  "Metrics controls counting only. Excluding somebody keeps them out of the Overview numbers and leaves their product completely untouched. A red Test badge means cost protection is on for that account, which does change their product; that switch lives in the user's detail view.";

function countedSub(excluded: number): string {
  return excluded > 0
    ? `Whole platform less ${formatCount(excluded)} excluded. Same as the Overview on Real users.`
    : "Nobody is excluded, so this equals All accounts and the Overview on Real users.";
}

export function UsersPage({ initialUserId }: { initialUserId?: string | null }) {
  const [page, setPage] = useState(1);
  const [typed, setTyped] = useState("");
  const [exclusion, setExclusion] = useState<Exclusion>("all");
  const [selected, setSelected] = useState<string | null>(initialUserId ?? null);
  const search = useDebouncedValue(typed, 250).trim();
  const query = useAdminUsers(page, exclusion, search);
  const metrics = useListMetricsSwitch();
  const mobile = useIsMobile();
  const { user: signedIn } = useAuth();
  const [deleting, setDeleting] = useState<{ id: string; email: string | null } | null>(null);

  const deletion = deleting ? (
    <DeleteAccountDialog
      open
      userId={deleting.id}
      email={deleting.email}
      currentUserId={signedIn?.id ?? null}
      onOpenChange={(open) => !open && setDeleting(null)}
      onDeleted={() => setSelected(null)}
    />
  ) : null;

  // Both views put the dialog first in a fragment, so it keeps its place in the tree: deleting from
  // the detail returns to the list, and the dialog lives on there to show the outcome.
  if (selected) {
    return (
      <>
        {deletion}
        <UserDetail userId={selected} onBack={() => setSelected(null)} onDelete={setDeleting} />
      </>
    );
  }

  const answer = query.data;
  const scoped = hasPopulationScope(answer);
  const users = visibleUsers(answer, typed, exclusion);
  const busy = query.isPlaceholderData || typed.trim() !== search;
  const filtering = exclusion !== "all" || search !== "";
  const labels = filterLabels(answer);
  const stats = answer?.stats;

  return (
    <>
      {deletion}
      <AdminPage
        title="User Management"
        description="Browse and manage all platform users"
        actions={
          query.isError ? undefined : (
            <ViewSwitcher
              aria-label="Filter by whether the account is counted"
              items={(["all", "real", "excluded"] as const).map((value) => ({ value, label: labels[value] }))}
              value={exclusion}
              onValueChange={(value) => {
                setExclusion(value);
                setPage(1);
              }}
            />
          )
        }
      >
        {query.isError ? (
          <AdminErrorPanel error={query.error} onRetry={() => void query.refetch()} isRetrying={query.isFetching} />
        ) : (
          <>
            {stats && (
              <div className="grid grid-cols-2 gap-4 lg:grid-cols-4">
                <StatCard
                  label="All accounts"
                  value={formatCount(stats.total_users)}
                  sub="Whole platform, before exclusions"
                  icon={<Users size={16} />}
                  valueSize="md"
                />
                {typeof stats.counted_users === "number" && typeof stats.excluded_users === "number" && (
                  <StatCard
                    label="Counted in metrics"
                    value={formatCount(stats.counted_users)}
                    sub={countedSub(stats.excluded_users)}
                    icon={<UserCheck size={16} />}
                    accent="success"
                    valueSize="md"
                  />
                )}
              </div>
            )}
            <SearchField
              value={typed}
              onChange={(text) => {
                setTyped(text);
                setPage(1);
              }}
              placeholder="Filter by name, email, or username"
              showKbd={false}
              containerStyle={{ maxWidth: 420 }}
              data-ph-mask=""
            />
            <p className="text-xs" style={{ color: "var(--text-sec)" }}>
              {NOTE}
            </p>
            {answer && (
              <p className="text-xs" aria-busy={busy} style={{ color: "var(--text-ter)", opacity: scoped && busy ? 0.5 : 1 }}>
                {summaryText(answer, users.length, filtering, page)}
              </p>
            )}
            <div style={{ opacity: busy ? 0.5 : 1 }}>
              {query.isPending ? (
                <div className="flex justify-center py-12">
                  <AdminSpinner className="h-6 w-6" labelled />
                </div>
              ) : users.length === 0 ? (
                <p className="py-8 text-center text-sm" style={{ color: "var(--text-sec)" }}>
                  {scoped && filtering ? "No account on the platform matches this filter" : "No users found"}
                </p>
              ) : mobile ? (
                <UserCards users={users} onSelect={(user) => setSelected(user.id)} />
              ) : (
                <UsersTable
                  users={users}
                  metricsBusy={metrics.isPending}
                  onSelect={(user) => setSelected(user.id)}
                  onToggleMetrics={(user) => metrics.mutate(user)}
                  onDelete={(user) => setDeleting({ id: user.id, email: user.email })}
                />
              )}
            </div>
            {!query.isPending && answer && answer.total_pages > 1 && (
              <UsersPager page={page} totalPages={answer.total_pages} busy={busy} onPage={setPage} />
            )}
            <div className="grid gap-4 lg:grid-cols-2">
              <ErasureObligationsCard />
              <OrphanedUploadsCard />
            </div>
          </>
        )}
      </AdminPage>
    </>
  );
}
