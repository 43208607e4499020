// The "Activity" tab (project admins): the activity log, share-link events and PDF exports as
// one timeline, filtered and loaded page by page.
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { ListRow } from "@/components/primitives/ListRow/ListRow";
import { useProjectTimeFormat } from "@/lib/time/TimeFormatScope";
import { useActorProfiles } from "../data/useActorProfiles";
import { usePdfExports } from "../data/usePdfExports";
import { useProjectActivity } from "../data/useProjectActivity";
import { useShareEvents } from "../data/useShareEvents";
import {
  actionPhrase,
  actorNameResolver,
  filterActivity,
  hasActivityFilters,
  isDestructiveAction,
  mergeActivity,
  NO_ACTIVITY_FILTERS,
  surfaceLabel,
  type ActivityItem,
} from "../model/activity";
import { dashboardTimestamp } from "../model/dashboardTime";
import { ActivityFiltersBar, type ActivityFilterChoices } from "./ActivityFiltersBar";
import { DashboardSpinner } from "./DashboardSection";

const ACTIVITY_TEMPLATE = "40px minmax(200px,1.5fr) minmax(120px,0.9fr) 110px 150px";

function filterChoices(items: readonly ActivityItem[], nameOf: (id: string | null) => string): ActivityFilterChoices {
  const actorIds = [...new Set(items.map((item) => item.actorId).filter((id): id is string => id !== null))];
  const surfaces = [...new Set(items.map((item) => item.surface))];
  return {
    actors: actorIds.map((id) => ({ id, name: nameOf(id) })).sort((a, b) => a.name.localeCompare(b.name)),
    hasSystem: items.some((item) => item.actorId === null),
    surfaces: surfaces.map((surface) => ({ surface, label: surfaceLabel(surface) })).sort((a, b) => a.label.localeCompare(b.label)),
  };
}

export function ActivityTab({ projectId, creatorName }: { projectId: string; creatorName: (id: string) => string | null }) {
  const activity = useProjectActivity(projectId, true);
  const events = useShareEvents(projectId, true);
  const exports = usePdfExports(projectId).rows;
  const timeFormat = useProjectTimeFormat(projectId);
  const [filters, setFilters] = useState(NO_ACTIVITY_FILTERS);
  const items = useMemo(
    () => mergeActivity(activity.rows, events, exports, activity.olderBound),
    [activity.rows, events, exports, activity.olderBound],
  );
  const profiles = useActorProfiles(items.map((item) => item.actorId).filter((id): id is string => id !== null));
  const nameOf = useMemo(
    () => actorNameResolver(items, { creatorName, profileName: (id) => profiles.get(id)?.displayName ?? null }),
    [items, creatorName, profiles],
  );
  const shown = useMemo(() => filterActivity(items, filters, nameOf), [items, filters, nameOf]);
  const filtering = hasActivityFilters(filters);

  if (activity.isLoading && items.length === 0) return <DashboardSpinner label="Loading activity" />;
  if (items.length === 0) {
    return (
      <div className="flex flex-col items-center" style={{ gap: 6, padding: 40, textAlign: "center" }}>
        <Icon name="history" size="xl" />
        <p style={{ margin: 0, fontWeight: 600 }}>No activity yet</p>
        <p style={{ margin: 0, fontSize: 13, color: "var(--text-ter)" }}>
          Schedule and shot list changes, people, deletions, share links and PDF exports land here.
        </p>
      </div>
    );
  }
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <ActivityFiltersBar filters={filters} choices={filterChoices(items, nameOf)} onChange={setFilters} />
      {shown.length === 0 ? (
        <p style={{ margin: 0, fontSize: 13, color: "var(--text-ter)" }}>No activity matches the current filters.</p>
      ) : (
        <div role="table" aria-label="Activity">
          <ListRow.Header
            template={ACTIVITY_TEMPLATE}
            primaryLabel="Event"
            columns={[
              { key: "target", label: "Target" },
              { key: "page", label: "Page" },
              { key: "when", label: "When" },
            ]}
          />
          {shown.map((item) => {
            const name = nameOf(item.actorId);
            return (
              <ListRow
                key={item.key}
                template={ACTIVITY_TEMPLATE}
                style={{ height: 44 }}
                leading={
                  <Avatar
                    id={item.actorId ?? "system"}
                    name={name}
                    avatarUrl={item.actorId ? profiles.get(item.actorId)?.avatarUrl : null}
                    size={24}
                  />
                }
                primary={
                  <span>
                    <span style={{ fontWeight: 500 }}>{name}</span>{" "}
                    <span style={{ color: isDestructiveAction(item.action) ? "var(--destructive)" : undefined }}>
                      {actionPhrase(item.action)}
                    </span>
                  </span>
                }
                cells={[
                  <span key="target">{item.targetLabel && item.targetLabel !== name ? item.targetLabel : ""}</span>,
                  <Badge key="page" tone="neutral">
                    {surfaceLabel(item.surface)}
                  </Badge>,
                  <span key="when">{dashboardTimestamp(item.createdAt, timeFormat)}</span>,
                ]}
              />
            );
          })}
        </div>
      )}
      {activity.hasNextPage ? (
        <div className="flex flex-col items-center" style={{ gap: 4 }}>
          <Button size="sm" variant="secondary" disabled={activity.isFetchingNextPage} onClick={() => void activity.fetchNextPage()}>
            {activity.isFetchingNextPage ? "Loading…" : "Load older activity"}
          </Button>
          {filtering ? <span className="sr-only">Older pages may contain more matches</span> : null}
        </div>
      ) : null}
    </div>
  );
}
