// The gear page's workspace: the add area, the technical strip, the table, cards or list, the
// selection dock, the insights sheet and the delete questions.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";

import { useGlobalViewPreferences } from "@/components/frame/GlobalViewPreferences";
import { CardGridSkeleton, GEAR_GRID_SKELETON, GEAR_TABLE_SKELETON, TableViewSkeleton } from "@/components/primitives/skeletons";
import { OfflineEditNotice } from "@/components/screens/OfflineEditNotice";
import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useShotlistTableRedesign } from "@/lib/flags/useShotlistTableRedesign";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { useOnlineStatus } from "@/lib/offline/connectivity";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";
import { GearCards } from "../components/GearCards";
import type { GearCellContext } from "../components/gearCellContext";
import { GearInsightsSheet } from "../components/GearInsightsSheet";
import { GearListRows } from "../components/GearListRows";
import { GearRedesignTable } from "../components/GearRedesignTable";
import { GearSelectionDock } from "../components/GearSelectionDock";
import { GearTable } from "../components/GearTable";
import { GearTechStrip } from "../components/GearTechSummary";
import type { NewEquipment } from "../data/equipmentApi";
import { useGearDepartments } from "../data/useGearDepartments";
import { useGearSummary, useProjectTechSummary } from "../data/useGearSummaries";
import { useGearTable } from "../data/useGearTable";
import { useProjectEquipment } from "../data/useProjectEquipment";
import type { EquipmentItem } from "../model/equipment";
import { DEFAULT_DISPLAY, type GearDisplayOptions } from "../model/gearColumns";
import {
  cardGroups,
  departmentCount,
  departmentFilterList,
  ownerFilterList,
  shownItems,
  tableGroups,
  type GearFilters,
  type GearSortKey,
} from "../model/gearListView";
import { GearAddArea } from "./GearAddArea";
import type { GearSlots } from "./gearSlots";
import { useGearBar, type GearViewMode } from "./useGearBar";
import { useGearColumns } from "./useGearColumns";
import { useGearExport } from "./useGearExport";
import { useGearPageWiring } from "./useGearPageWiring";
import { useGearWrites } from "./useGearWrites";

const SCROLL_AFTER_EXPAND_MS = 100;
const NO_FILTERS: GearFilters = { owner: null, department: null };

/** A stored "rows" is the list; anything but table and list shows cards. */
export function gearViewOf(stored: string): GearViewMode {
  if (stored === "table") return "table";
  if (stored === "list" || stored === "rows") return "list";
  return "cards";
}

export function GearWorkspace({ projectId, slots }: { projectId: string; slots: GearSlots }) {
  const online = useOnlineStatus();
  const canEdit = useCanEditProject(projectId);
  const editable = canEdit && online;
  const isMobile = useIsMobile();
  const { viewMode, setAndSave } = usePersistedViewMode({ scopeKey: `gear:${projectId || "global"}`, defaultValue: "table" });
  const view = gearViewOf(viewMode);
  const saveView = useRef(setAndSave);
  useEffect(() => {
    saveView.current = setAndSave;
  });
  const chooseView = useCallback((next: GearViewMode) => saveView.current(next), []);
  const project = useProjects().projects.find((entry) => entry.id === projectId);

  const equipment = useProjectEquipment(projectId);
  const items = equipment.equipment;
  const { departments, deptLabel, deptOrder } = useGearDepartments();
  const summary = useGearSummary(projectId).data;
  const techSummary = useProjectTechSummary(projectId).data ?? null;
  const writes = useGearWrites(projectId, equipment);
  const { viewPreferences, updateViewPreference } = useGlobalViewPreferences();
  const showOwnerAddress = viewPreferences.gear?.showOwnerAddress !== false;
  const setShowOwnerAddress = useCallback((on: boolean) => updateViewPreference("gear", { showOwnerAddress: on }), [updateViewPreference]);

  const [sortKey, setSortKey] = useState<GearSortKey>("category");
  const [filters, setFilters] = useState<GearFilters>(NO_FILTERS);
  const [display, setDisplay] = useState<GearDisplayOptions>(DEFAULT_DISPLAY);
  const changeDisplay = useCallback((changes: Partial<GearDisplayOptions>) => setDisplay((current) => ({ ...current, ...changes })), []);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [addCollapsed, setAddCollapsed] = useState(false);
  const [insightsOpen, setInsightsOpen] = useState(false);
  const openInsights = useCallback(() => setInsightsOpen(true), []);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const columns = useGearColumns(projectId, display, showOwnerAddress);
  const redesign = useShotlistTableRedesign() && !isMobile && view === "table";
  const table = useGearTable(projectId, columns.customColumns, redesign);

  const openAdd = useCallback(() => {
    setAddCollapsed(false);
    setTimeout(
      () => document.getElementById("gear-add-area")?.scrollIntoView({ behavior: "smooth", block: "start" }),
      SCROLL_AFTER_EXPAND_MS,
    );
  }, []);
  useGearPageWiring({ projectId, canEdit, itemCount: items.length, insightsOpen, onNewGear: openAdd });

  const shown = useMemo(() => shownItems(items, filters, sortKey), [items, filters, sortKey]);
  const ownerList = useMemo(() => ownerFilterList(items), [items]);
  const departmentList = useMemo(
    () =>
      departmentFilterList(
        items,
        departments.map((department) => department.value),
      ),
    [items, departments],
  );
  const labelOf = useCallback((value: string) => deptLabel(value), [deptLabel]);

  // A custom column added while the redesigned table shows is shown in its layout too.
  const { addCustom, deleteCustom } = columns;
  const addColumn = useCallback(() => {
    const key = addCustom();
    if (key && redesign) table.handlers.onToggleColumn(key);
  }, [addCustom, redesign, table.handlers]);
  const deleteColumn = useCallback(
    (key: string) => {
      deleteCustom(key);
      if (redesign) table.handlers.onHideColumn(key);
    },
    [deleteCustom, redesign, table.handlers],
  );
  const chooserVisible = useMemo(() => new Set(table.layout.visibleColumns), [table.layout.visibleColumns]);

  useGearBar({
    isMobile,
    view,
    onView: chooseView,
    columns: redesign ? table.chooserColumns : columns.columns,
    visible: redesign ? chooserVisible : columns.visible,
    onToggleColumn: redesign ? table.handlers.onToggleColumn : columns.toggle,
    onResetColumns: redesign ? table.handlers.onResetLayout : columns.reset,
    onReorderColumns: redesign ? table.handlers.onReorderColumns : columns.reorder,
    onAddColumn: canEdit ? addColumn : undefined,
    sortKey,
    onSort: setSortKey,
    display,
    onDisplay: changeDisplay,
    showOwnerAddress,
    onShowOwnerAddress: setShowOwnerAddress,
    filters,
    onFilters: setFilters,
    owners: ownerList,
    departments: departmentList,
    deptLabel: labelOf,
    onOpenInsights: openInsights,
    canEdit,
    online,
    onAdd: openAdd,
    count: equipment.isLoading ? null : items.length,
  });
  useGearExport(!isMobile, projectId, canEdit, { title: project?.title ?? "", items, deptLabel: labelOf }, slots);

  const context: GearCellContext = {
    onSave: editable ? writes.save : undefined,
    onSetOwner: editable ? writes.setOwner : undefined,
    deptLabel,
    showOwnerAddress,
    renderNameChips: slots.renderNameChips,
    renderSpecCard: slots.renderSpecCard,
  };
  const selection = canEdit
    ? { selected, toggle: (ids: readonly string[], on: boolean) => setSelected((current) => toggled(current, ids, on)) }
    : null;
  const askDelete = (item: EquipmentItem) =>
    setQuestion({
      title: "Remove equipment",
      text: "This item will be permanently deleted. This cannot be undone.",
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => equipment.deleteEquipment.mutate(item.id),
    });
  const selectedIds = shown.filter((item) => selected.has(item.id)).map((item) => item.id);
  const runBulk = (run: (ids: readonly string[]) => void) => {
    run(selectedIds);
    setSelected(new Set());
  };

  const onSubmit = (item: NewEquipment) =>
    equipment.addEquipment.mutate(item, {
      onSuccess: (row) => {
        if (row) slots.onItemAdded?.({ id: row.id, name: row.name, category: row.category });
      },
    });

  const grouped = display.groupByDepartment;
  let body;
  if (equipment.isLoading) {
    body = view === "table" && !isMobile ? <TableViewSkeleton {...GEAR_TABLE_SKELETON} /> : <CardGridSkeleton {...GEAR_GRID_SKELETON} />;
  } else if (isMobile || view === "cards") {
    body =
      shown.length === 0 ? (
        <p className="py-16 text-center text-sm text-[var(--text-sec)]">
          {canEdit ? "No gear yet. Add your first item to get started." : "No gear has been added to this project yet."}
        </p>
      ) : (
        <GearCards
          groups={grouped ? cardGroups(shown) : [{ value: "all", label: "", items: shown }]}
          grouped={grouped}
          context={context}
          display={display}
          selection={selection}
          onDelete={editable ? askDelete : undefined}
          mobile={isMobile}
        />
      );
  } else if (shown.length === 0) {
    body = <p className="py-16 text-center text-sm text-[var(--text-sec)]">No gear yet</p>;
  } else if (view === "list") {
    body = (
      <GearListRows
        groups={cardGroups(shown)}
        context={context}
        display={display}
        selection={selection}
        onDelete={editable ? askDelete : undefined}
      />
    );
  } else if (redesign) {
    body = (
      <GearRedesignTable
        groups={grouped ? tableGroups(shown, deptOrder, deptLabel) : [{ value: "all", label: "", items: shown }]}
        grouped={grouped}
        table={table}
        context={context}
        selection={selection}
        onDelete={editable ? askDelete : undefined}
        onAddColumn={canEdit ? addColumn : undefined}
        onDeleteColumn={canEdit ? deleteColumn : undefined}
        sortKey={sortKey}
        onSort={setSortKey}
      />
    );
  } else {
    body = (
      <GearTable
        groups={grouped ? tableGroups(shown, deptOrder, deptLabel) : [{ value: "all", label: "", items: shown }]}
        grouped={grouped}
        columns={columns.shown}
        context={context}
        selection={selection}
        onDelete={editable ? askDelete : undefined}
        onDeleteColumn={canEdit ? columns.deleteCustom : undefined}
      />
    );
  }

  const count = departmentCount(items);
  return (
    <div className="flex flex-col gap-3 p-4">
      {isMobile ? (
        <header>
          <h1 className="text-lg font-semibold">Gear</h1>
          <p className="text-sm text-[var(--text-sec)]">
            {count} department{count === 1 ? "" : "s"}
          </p>
        </header>
      ) : null}
      {canEdit && !online ? <OfflineEditNotice /> : null}
      {canEdit ? (
        <GearAddArea
          projectId={projectId}
          collapsed={addCollapsed}
          onToggle={() => setAddCollapsed((current) => !current)}
          online={online}
          onSubmit={onSubmit}
          isPending={equipment.addEquipment.isPending}
          projectEquipment={items}
          packagePanel={slots.renderAddFromPackage?.({
            projectId,
            addEquipment: (item) => equipment.addEquipment.mutateAsync(item),
            onItemsAdded: (rows) => slots.onItemsAdded?.(rows),
          })}
        />
      ) : null}
      {!isMobile && techSummary ? <GearTechStrip summary={techSummary} /> : null}
      {body}
      {selectedIds.length > 0 && canEdit ? (
        <GearSelectionDock
          count={selectedIds.length}
          total={shown.length}
          actions={{
            setStatus: (status) => runBulk((ids) => writes.bulk.apply(ids, { status })),
            setPriority: (urgency) => runBulk((ids) => writes.bulk.apply(ids, { urgency })),
            setDates: (dates) => runBulk((ids) => writes.bulk.apply(ids, dates)),
            setOwner: (ownership, owner_address) => runBulk((ids) => writes.bulk.apply(ids, { ownership, owner_address })),
            clear: () => setSelected(new Set()),
            selectAll: () => setSelected(new Set(shown.map((item) => item.id))),
          }}
          onAskDelete={() =>
            setQuestion({
              title: `Delete ${selectedIds.length} items?`,
              text: "This will permanently remove the selected equipment. This cannot be undone.",
              cancelLabel: "Cancel",
              confirmLabel: "Delete",
              onConfirm: () => runBulk(writes.bulk.remove),
            })
          }
        />
      ) : null}
      {!isMobile ? (
        <GearInsightsSheet
          open={insightsOpen}
          onOpenChange={setInsightsOpen}
          summary={summary}
          techSummary={techSummary}
          intelligence={canEdit ? slots.renderIntelligence?.({ items }) : undefined}
        />
      ) : null}
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}

function toggled(current: ReadonlySet<string>, ids: readonly string[], on: boolean): ReadonlySet<string> {
  const next = new Set(current);
  for (const id of ids) {
    if (on) next.add(id);
    else next.delete(id);
  }
  return next;
}
