// The project's public links as dashboard rows, with the actions the dashboard runs on them
// through each surface's own share hook (its notices and failures included).
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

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
    const rowsOf: Record<ShareSurface, ShareDashboardRow[]> = { script: script.shares.map(scriptRow) };
    return SHARE_SURFACES.map((type) => ({ type, rows: rowsOf[type], counts: countShareRows(rowsOf[type]) }));
  }, [script.shares]);
  const allRows = useMemo(() => sections.flatMap((section) => section.rows), [sections]);

  const actions: ShareLinkActions = {
    revoke: (row) => succeeded(() => script.toggleShare.mutateAsync({ id: row.id, isActive: false })),
    update: (row) => succeeded(() => script.refreshShare.mutateAsync(row.token)),
    create: (_type, label) => succeeded(() => script.createShare.mutateAsync({ label })),
    // A revoked link stays revoked; its settings make a new one with a new token.
    recreate: (row) => succeeded(() => script.createShare.mutateAsync({ label: row.label })),
  };

  return {
    sections,
    allRows,
    totalCounts: countShareRows(allRows),
    creatorIds: allRows.flatMap((row) => (row.createdBy ? [row.createdBy] : [])),
    isLoading: canonical.isLoading || script.isLoading,
    actions,
  };
}
