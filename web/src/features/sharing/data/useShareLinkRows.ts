// The project's public links as dashboard rows, with the actions the dashboard runs on them
// through each surface's own share hook (its notices and failures included).
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { useGearShares } from "@/features/gear/data/sharing/useGearShares";
import { usePeopleShares } from "@/features/people/data/usePeopleShares";
import { useScheduleShares } from "@/features/schedule/data/useScheduleShares";
import { useShotlistShares } from "@/features/shotlist/data/useShotlistShares";
import { useShotlistVersion } from "@/features/shotlist/data/useShotlistVersion";
import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { useScriptShares } from "@/features/script/share/useScriptShares";
import { getPublicAppOrigin } from "@/lib/host/host";
import { shareEventsKey } from "./useShareEvents";
import { useProjectCallsheetLinks } from "./useProjectCallsheetLinks";
import {
  callsheetShareRow,
  gearShareRow,
  peopleShareRow,
  scheduleShareRow,
  scriptShareRow,
  shotlistShareRow,
} from "../model/shareDashboard";
import { countShareRows, SHARE_SURFACES, type ShareDashboardRow, type ShareLinkDraft, type ShareSurface } from "../model/shareLinks";

export interface ShareLinkSection {
  type: ShareSurface;
  rows: ShareDashboardRow[];
  counts: ReturnType<typeof countShareRows>;
}

/** Every action resolves true when it succeeded; the surface's hook has shown its failure. */
export interface ShareLinkActions {
  revoke: (row: ShareDashboardRow) => Promise<boolean>;
  update: (row: ShareDashboardRow) => Promise<boolean>;
  create: (type: ShareSurface, draft: ShareLinkDraft) => Promise<boolean>;
  recreate: (row: ShareDashboardRow) => Promise<boolean>;
}

export const canonicalScriptKey = (projectId: string) => ["canonical-project-script-id", projectId] as const;

export function useShareLinkRows(projectId: string) {
  const canonical = useQuery({ queryKey: canonicalScriptKey(projectId), queryFn: () => fetchCanonicalScriptId(projectId) });
  const script = useScriptShares(canonical.data ?? null, projectId, { listScope: "project" });
  const version = useShotlistVersion(projectId);
  const shotlist = useShotlistShares(projectId, version.activeVersion?.id ?? null);
  const schedule = useScheduleShares(projectId);
  const gear = useGearShares(projectId);
  const people = usePeopleShares(projectId);
  const callsheet = useProjectCallsheetLinks(projectId);
  const queryClient = useQueryClient();
  // A change is recorded in the project's share events, which the activity then shows.
  const succeeded = (run: () => Promise<unknown>) =>
    run().then(
      () => {
        void queryClient.invalidateQueries({ queryKey: shareEventsKey(projectId) });
        return true;
      },
      () => false,
    );

  const sections = useMemo<ShareLinkSection[]>(() => {
    const origin = getPublicAppOrigin();
    const rowsOf: Record<ShareSurface, ShareDashboardRow[]> = {
      schedule: schedule.shares.map((share) => scheduleShareRow(share, origin)),
      shotlist: shotlist.shares.map((share) => shotlistShareRow(share, origin)),
      gear: gear.shares.map((share) => gearShareRow(share, origin)),
      people: people.shares.map((share) => peopleShareRow(share, origin)),
      script: script.shares.map((share) => scriptShareRow(share, origin)),
      callsheet: callsheet.shares.map((share) => callsheetShareRow(share, share.callsheet_title, origin)),
    };
    return SHARE_SURFACES.map((type) => ({ type, rows: rowsOf[type], counts: countShareRows(rowsOf[type]) }));
  }, [schedule.shares, shotlist.shares, gear.shares, people.shares, script.shares, callsheet.shares]);
  const allRows = useMemo(() => sections.flatMap((section) => section.rows), [sections]);

  // A shot-list link shows a version: the active one, or a first one made for a project that has
  // never had any.
  const shotlistVersionId = async (): Promise<string | null> => {
    if (version.activeVersion) return version.activeVersion.id;
    if (!version.hasNoVersion) return null;
    return (await version.createVersion.mutateAsync()).id;
  };
  const createShotlistLink = async (label: string | null) => {
    const versionId = await shotlistVersionId();
    if (!versionId) {
      toast.error("Shot list is still loading, try again in a moment");
      throw new Error("no shot-list version yet");
    }
    return shotlist.createShare.mutateAsync({ label, versionId });
  };
  const recreateShotlistLink = async (row: ShareDashboardRow) => {
    if (!version.activeVersion) {
      toast.error("Create a shot list first to share it");
      throw new Error("no active shot-list version");
    }
    const old = shotlist.shares.find((share) => share.id === row.id);
    return shotlist.createShare.mutateAsync({
      label: row.label,
      versionId: version.activeVersion.id,
      filterConfig: old?.filter_config ?? {},
    });
  };

  const revokeOf: Record<ShareSurface, (id: string) => Promise<unknown>> = {
    schedule: (id) => schedule.revokeShare.mutateAsync(id),
    shotlist: (id) => shotlist.toggleShare.mutateAsync({ id, isActive: false }),
    gear: (id) => gear.toggleShare.mutateAsync({ id, isActive: false }),
    people: (id) => people.toggleShare.mutateAsync({ id, isActive: false }),
    script: (id) => script.toggleShare.mutateAsync({ id, isActive: false }),
    callsheet: (id) => callsheet.revokeShare.mutateAsync(id),
  };
  // Schedule and call-sheet links are updated on their own pages.
  const refreshOf: Partial<Record<ShareSurface, (token: string) => Promise<unknown>>> = {
    shotlist: (token) => shotlist.refreshShare.mutateAsync(token),
    gear: (token) => gear.refreshShare.mutateAsync(token),
    people: (token) => people.refreshShare.mutateAsync(token),
    script: (token) => script.refreshShare.mutateAsync(token),
  };
  const createOf = (
    type: ShareSurface,
    { label, callsheetId, schedule: frozen }: ShareLinkDraft,
    old?: ShareDashboardRow,
  ): Promise<unknown> => {
    switch (type) {
      // A revoked schedule link is made again on the schedule page, where the schedule is.
      case "schedule":
        return frozen && !old
          ? schedule.createShare.mutateAsync({
              snapshot: frozen.snapshot,
              detailLevel: frozen.detailLevel,
              dayScope: "all",
              selectedDayIds: [],
              label,
            })
          : Promise.reject(new Error("a schedule link needs the schedule it freezes"));
      case "shotlist":
        return old ? recreateShotlistLink(old) : createShotlistLink(label);
      case "gear": {
        const previous = old ? gear.shares.find((share) => share.id === old.id) : undefined;
        return gear.createShare.mutateAsync({
          label,
          filter_departments: previous?.filter_departments,
          filter_owners: previous?.filter_owners,
        });
      }
      case "people": {
        const previous = old ? people.shares.find((share) => share.id === old.id) : undefined;
        return people.createShare.mutateAsync({ label, filter_include: previous?.filter_include ?? "all" });
      }
      case "script":
        return script.createShare.mutateAsync({ label });
      case "callsheet":
        return callsheetId
          ? callsheet.createShare.mutateAsync({ callsheetId, label })
          : Promise.reject(new Error("a callsheet link needs its callsheet"));
    }
  };

  const actions: ShareLinkActions = {
    revoke: (row) => succeeded(() => revokeOf[row.type](row.id)),
    update: (row) => {
      const refresh = refreshOf[row.type];
      return refresh ? succeeded(() => refresh(row.token)) : Promise.resolve(false);
    },
    create: (type, draft) => succeeded(() => createOf(type, draft)),
    // A revoked link stays revoked; its settings make a new one with a new token.
    recreate: (row) => succeeded(() => createOf(row.type, { label: row.label, callsheetId: row.callsheetId ?? undefined }, row)),
  };

  return {
    sections,
    allRows,
    totalCounts: countShareRows(allRows),
    creatorIds: allRows.flatMap((row) => (row.createdBy ? [row.createdBy] : [])),
    isLoading: [canonical, script, shotlist, schedule, gear, people, callsheet].some((source) => source.isLoading),
    actions,
  };
}
