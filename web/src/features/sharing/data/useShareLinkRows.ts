// The project's public links as dashboard rows, with the actions the dashboard runs on them
// through each surface's own share hook (its notices and failures included).
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { shotlistShareUrl } from "@/features/shotlist/components/share/ShotlistSharePanel";
import { useShotlistShares, type ShotlistShare } from "@/features/shotlist/data/useShotlistShares";
import { useShotlistVersion } from "@/features/shotlist/data/useShotlistVersion";
import { describeShotlistShareScope, parseShotlistShareScope } from "@/features/shotlist/model/shareScope";
import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { scriptShareUrl, type ScriptShare } from "@/features/script/share/scriptShare";
import { useScriptShares } from "@/features/script/share/useScriptShares";
import { shareEventsKey } from "./useShareEvents";
import { countShareRows, SHARE_SURFACES, UNTITLED_LINK, type ShareDashboardRow, type ShareSurface } from "../model/shareLinks";

export interface ShareLinkSection {
  type: ShareSurface;
  rows: ShareDashboardRow[];
  counts: ReturnType<typeof countShareRows>;
}

function shotlistRow(share: ShotlistShare): ShareDashboardRow {
  return {
    type: "shotlist",
    id: share.id,
    token: share.token,
    label: share.label,
    title: share.label?.trim() || UNTITLED_LINK,
    url: shotlistShareUrl(share.token),
    scopeSummary: describeShotlistShareScope(parseShotlistShareScope(share.filter_config)),
    isActive: share.is_active,
    createdBy: share.created_by,
    createdAt: share.created_at,
    sharedAt: share.shared_at,
    revokedAt: share.revoked_at,
  };
}

function scriptRow(share: ScriptShare): ShareDashboardRow {
  return {
    type: "script",
    id: share.id,
    token: share.token,
    label: share.label,
    title: share.label?.trim() || UNTITLED_LINK,
    url: scriptShareUrl(share.token),
    scopeSummary: share.script_title?.trim() || "Current script",
    isActive: share.is_active,
    createdBy: share.created_by ?? null,
    createdAt: share.created_at,
    sharedAt: share.shared_at,
    // The script's links keep no revocation time.
    revokedAt: null,
  };
}

/** Every action resolves true when it succeeded; the surface's hook has shown its failure. */
export interface ShareLinkActions {
  revoke: (row: ShareDashboardRow) => Promise<boolean>;
  update: (row: ShareDashboardRow) => Promise<boolean>;
  create: (type: ShareSurface, label: string | null) => Promise<boolean>;
  recreate: (row: ShareDashboardRow) => Promise<boolean>;
}

export const canonicalScriptKey = (projectId: string) => ["canonical-project-script-id", projectId] as const;

export function useShareLinkRows(projectId: string) {
  const canonical = useQuery({ queryKey: canonicalScriptKey(projectId), queryFn: () => fetchCanonicalScriptId(projectId) });
  const script = useScriptShares(canonical.data ?? null, projectId, { listScope: "project" });
  const version = useShotlistVersion(projectId);
  const shotlist = useShotlistShares(projectId, version.activeVersion?.id ?? null);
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
    const rowsOf: Record<ShareSurface, ShareDashboardRow[]> = {
      shotlist: shotlist.shares.map(shotlistRow),
      script: script.shares.map(scriptRow),
    };
    return SHARE_SURFACES.map((type) => ({ type, rows: rowsOf[type], counts: countShareRows(rowsOf[type]) }));
  }, [shotlist.shares, script.shares]);
  const allRows = useMemo(() => sections.flatMap((section) => section.rows), [sections]);

  const hookOf = { shotlist, script } as const;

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

  const actions: ShareLinkActions = {
    revoke: (row) => succeeded(() => hookOf[row.type].toggleShare.mutateAsync({ id: row.id, isActive: false })),
    update: (row) => succeeded(() => hookOf[row.type].refreshShare.mutateAsync(row.token)),
    create: (type, label) => succeeded(() => (type === "shotlist" ? createShotlistLink(label) : script.createShare.mutateAsync({ label }))),
    // A revoked link stays revoked; its settings make a new one with a new token.
    recreate: (row) =>
      succeeded(() => (row.type === "shotlist" ? recreateShotlistLink(row) : script.createShare.mutateAsync({ label: row.label }))),
  };

  return {
    sections,
    allRows,
    totalCounts: countShareRows(allRows),
    creatorIds: allRows.flatMap((row) => (row.createdBy ? [row.createdBy] : [])),
    isLoading: canonical.isLoading || script.isLoading || shotlist.isLoading,
    actions,
  };
}
