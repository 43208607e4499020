// The "Share links" tab: every public link of the project by surface, with the status filter and
// the "New share link" drawer in the top bar, a selection with its bulk actions, and the revoke
// confirmation. A project without links starts from one card per surface.
import { useEffect, useMemo, useState } from "react";
import { useNavigate } from "react-router-dom";

import { useBarControls } from "@/components/frame/BarControls";
import { Button } from "@/components/primitives/Button";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { CreateButton } from "@/features/projects/components/CreateButton";
import { copyText } from "@/lib/util/clipboard";
import { plural } from "@/lib/util/plural";
import { toast } from "@/lib/toast/toastStore";
import type { useShareLinkRows } from "../data/useShareLinkRows";
import { shareUpdatePath } from "../model/shareDashboard";
import {
  bulkUpdatedText,
  rowKey,
  SHARE_SURFACE_INFO,
  SHARE_SURFACES,
  splitUpdatableShares,
  toggleAll,
  type ShareDashboardRow,
  type ShareLinkDraft,
  type ShareStatusFilter,
  type ShareSurface,
} from "../model/shareLinks";
import { DashboardSpinner } from "./DashboardSection";
import { NewShareLinkDrawer } from "./links/NewShareLinkDrawer";
import { RevokeShareLinksDialog } from "./links/RevokeShareLinksDialog";
import { ShareLinkForm } from "./links/ShareLinkForm";
import { ShareLinkSectionView } from "./links/ShareLinkSectionView";
import { ShareLinksBulkDock } from "./links/ShareLinksBulkDock";
import type { ShareLinkRowActions } from "./links/ShareLinkRowView";
import { SurfaceCard } from "./SurfaceCard";

const FILTER_ITEMS: ViewSwitcherItem<ShareStatusFilter>[] = [
  { value: "all", label: "All" },
  { value: "active", label: "Active" },
  { value: "revoked", label: "Revoked" },
];

function StatusFilter({
  value,
  onChange,
  collapsible,
}: {
  value: ShareStatusFilter;
  onChange: (value: ShareStatusFilter) => void;
  collapsible: boolean;
}) {
  return (
    <ViewSwitcher
      items={FILTER_ITEMS}
      value={value}
      onValueChange={onChange}
      collapsible={collapsible}
      aria-label="Filter shares by status"
    />
  );
}

function StartCard({
  type,
  projectId,
  canEdit,
  onCreate,
}: {
  type: ShareSurface;
  projectId: string;
  canEdit: boolean;
  onCreate: (draft: ShareLinkDraft) => Promise<boolean>;
}) {
  const info = SHARE_SURFACE_INFO[type];
  const [forming, setForming] = useState(false);
  if (forming) return <ShareLinkForm type={type} projectId={projectId} onCreate={onCreate} onClose={() => setForming(false)} />;
  return (
    <SurfaceCard icon={info.icon} label={info.label} description={info.description}>
      {canEdit ? (
        <Button size="sm" onClick={() => setForming(true)}>
          Create link
        </Button>
      ) : null}
    </SurfaceCard>
  );
}

export interface ShareLinksTabProps {
  projectId: string;
  links: ReturnType<typeof useShareLinkRows>;
  creatorName: (id: string) => string | null;
  canEdit: boolean;
  isMobile: boolean;
  filter: ShareStatusFilter;
  onFilter: (filter: ShareStatusFilter) => void;
  selected: ReadonlySet<string>;
  onSelected: (selected: Set<string>) => void;
}

export function ShareLinksTab({
  projectId,
  links,
  creatorName,
  canEdit,
  isMobile,
  filter,
  onFilter,
  selected,
  onSelected,
}: ShareLinksTabProps) {
  const [busy, setBusy] = useState(false);
  const [revoking, setRevoking] = useState<ShareDashboardRow[]>([]);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const navigate = useNavigate();
  const { allRows, sections, isLoading, actions } = links;
  const hasRows = allRows.length > 0;
  const selectedRows = useMemo(() => allRows.filter((row) => selected.has(rowKey(row))), [allRows, selected]);

  const { setControls, setPrimaryAction } = useBarControls();
  useEffect(() => {
    if (isMobile) return;
    setControls(hasRows ? <StatusFilter value={filter} onChange={onFilter} collapsible /> : null);
    setPrimaryAction(canEdit ? <CreateButton label="New share link" onClick={() => setDrawerOpen(true)} /> : null);
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [isMobile, hasRows, filter, onFilter, canEdit, setControls, setPrimaryAction]);

  const whileBusy = async <T,>(run: () => Promise<T>): Promise<T> => {
    setBusy(true);
    try {
      return await run();
    } finally {
      setBusy(false);
    }
  };
  const rowActions: ShareLinkRowActions = {
    canEdit,
    busy,
    selecting: selected.size > 0,
    creatorName,
    onSelect: (row, on) => {
      const next = new Set(selected);
      if (on) next.add(rowKey(row));
      else next.delete(rowKey(row));
      onSelected(next);
    },
    onUpdate: (row) => void whileBusy(() => actions.update(row)),
    onRevoke: (row) => setRevoking([row]),
    onRecreate: (row) => void whileBusy(() => actions.recreate(row)),
    sourcePath: (row) => shareUpdatePath(row, projectId),
    onOpenSource: (path) => void navigate(path),
  };

  const updateSelected = () =>
    void whileBusy(async () => {
      const { updatable, skipped } = splitUpdatableShares(selectedRows);
      const results = await Promise.all(updatable.map((row) => actions.update(row)));
      toast({ title: bulkUpdatedText(results.filter(Boolean).length, skipped) });
      onSelected(new Set());
    });
  const copySelected = async () => {
    const copied = await copyText(selectedRows.map((row) => row.url).join("\n"));
    toast(copied ? { title: `Copied ${plural(selectedRows.length, "link")}` } : { title: "Failed to copy links", variant: "destructive" });
  };
  const revokeConfirmed = () =>
    void whileBusy(async () => {
      const results = await Promise.all(revoking.map((row) => actions.revoke(row)));
      toast({ title: `Revoked ${plural(results.filter(Boolean).length, "link")}` });
      const next = new Set(selected);
      for (const row of revoking) next.delete(rowKey(row));
      onSelected(next);
      setRevoking([]);
    });

  return (
    <div className="flex flex-col" style={{ gap: 24 }}>
      {isMobile && hasRows ? (
        <div className="flex justify-end">
          <StatusFilter value={filter} onChange={onFilter} collapsible={false} />
        </div>
      ) : null}
      {isLoading && !hasRows ? (
        <DashboardSpinner label="Loading share links" />
      ) : !hasRows ? (
        <section aria-label="Share this project" className="flex flex-col" style={{ gap: 10 }}>
          <h2 style={{ margin: 0, fontSize: 14, fontWeight: 600 }}>Share this project</h2>
          <p style={{ margin: 0, fontSize: 12, color: "var(--text-ter)" }}>
            Pick a surface below. The link is built from the project's data as it stands now.
          </p>
          <div className="grid grid-cols-1 sm:grid-cols-2 lg:grid-cols-3" style={{ gap: 12 }}>
            {SHARE_SURFACES.map((type) => (
              <StartCard key={type} type={type} projectId={projectId} canEdit={canEdit} onCreate={(draft) => actions.create(type, draft)} />
            ))}
          </div>
        </section>
      ) : (
        sections.map((section) => (
          <ShareLinkSectionView
            key={section.type}
            projectId={projectId}
            section={section}
            filter={filter}
            selected={selected}
            initiallyOpen={!isMobile}
            rowActions={rowActions}
            onSelectAll={(rows) => onSelected(toggleAll(selected, rows.map(rowKey)))}
            onCreate={(draft) => actions.create(section.type, draft)}
          />
        ))
      )}
      {canEdit && selectedRows.length > 0 ? (
        <ShareLinksBulkDock
          rows={selectedRows}
          busy={busy}
          onUpdate={updateSelected}
          onCopy={() => void copySelected()}
          onRevoke={() => setRevoking(selectedRows)}
          onClear={() => onSelected(new Set())}
        />
      ) : null}
      <RevokeShareLinksDialog rows={revoking} busy={busy} onConfirm={revokeConfirmed} onClose={() => setRevoking([])} />
      <NewShareLinkDrawer open={drawerOpen} projectId={projectId} onCreate={actions.create} onClose={() => setDrawerOpen(false)} />
    </div>
  );
}
