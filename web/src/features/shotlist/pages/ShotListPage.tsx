// The project's shot list on /project/:id/shotlist: its scenes with their shots as a table, rows
// or cards, shots dragged between scenes, the selection's bulk actions, the script panel with the
// shots' links into the screenplay, custom fields, versions and the PDF export.
import { DndContext, DragOverlay } from "@dnd-kit/core";
import { SortableContext, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { useQueryClient } from "@tanstack/react-query";
import { Fragment, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useParams, useSearchParams } from "react-router-dom";

import { useShotlistTableRedesign } from "@/lib/flags/useShotlistTableRedesign";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";
import { useProjectScriptLiveSync } from "@/features/script/data/useProjectScriptLiveSync";
import { useSceneGeneration } from "@/features/script/shots/data/useSceneGeneration";

import { usePaneActive } from "@/components/frame/activePane";
import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { Icon } from "@/components/icons/Icon";
import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { TableViewSkeleton, SHOTLIST_SKELETON } from "@/components/primitives/skeletons";
import { useSkeletonUntilShown } from "@/components/primitives/skeletons/useSkeletonUntilShown";
import { HorizontalScrollEdges } from "@/components/table/unified/HorizontalScrollEdges";
import { useHorizontalOverflow } from "@/components/table/unified/useHorizontalOverflow";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useProjectCast, type CastMember } from "@/features/people/data/useProjectCast";
import { QuestionDialog, type ConfirmQuestion } from "@/features/workspaces/components/QuestionDialog";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { ManageFieldsDialog } from "../components/table/ManageFieldsDialog";
import { ColumnSettingsPopover } from "../components/table/ColumnSettingsPopover";
import { TableHeaderRow } from "../components/table/TableHeaderRow";
import { ManageFieldValuesDialog } from "../components/ManageFieldValuesDialog";
import { LazySceneSection } from "../components/LazySceneSection";
import { SceneSlot } from "../components/SceneSlot";
import { StoryboardEditorLauncher } from "../components/StoryboardEditorLauncher";
import { StoryboardLightbox } from "../components/StoryboardLightbox";
import { SortableScene } from "../components/dnd/SortableScene";
import { SceneEditorDialog } from "../components/scene/SceneEditorDialog";
import type { SceneColumns } from "../model/sceneForm";
import type { NewScene } from "../data/useScenes";
import { EAGER_SECTIONS, estimateSectionHeight } from "../model/sectionHeight";
import { SceneCardsSection } from "../components/cards/SceneCardsSection";
import { ScriptDock, type ScriptDockHandle } from "../components/dock/ScriptDock";
import { SceneRowsSection } from "../components/rows/SceneRowsSection";
import { bulkShotActions } from "../data/bulkShotActions";
import { duplicateScene } from "../data/duplicateScene";
import { useCustomFieldValues } from "../data/useCustomFields";
import { useShotlistShares } from "../data/useShotlistShares";
import { shotlistShareUrl } from "../components/share/ShotlistSharePanel";
import { sceneNumberOf } from "../model/shotlistExport";
import { normaliseShotlistView, shotlistViewScope, type ShotlistView } from "../model/viewMode";
import { clampCardColumns, shownView, toggleView } from "../model/displayPreferences";
import { useShotlistColumnPreferences } from "../data/useShotlistColumnPreferences";
import { usePresetSandbox } from "@/components/frame/PresetSandboxContext";
import { ClassicSceneSection } from "../components/classic/ClassicSceneSection";
import { SHOT_TOOLBAR_COLUMNS } from "../model/classicColumns";
import { useClassicColumns } from "./useClassicColumns";
import { DisplayOptionsPanel } from "../components/DisplayOptionsPanel";
import type { StoredLinkRange } from "../model/scriptLinkRange";
import { useScriptPanel } from "./useScriptPanel";
import { ShotFilterFields } from "../components/ShotFilterFields";
import { ShotColumnsMenu } from "../components/ShotColumnsMenu";
import { CoverageTrackerWidget } from "@/features/widgets/components/CoverageTrackerWidget";
import { useOverviewWidgetsLiveSync } from "@/features/widgets/data/useOverviewWidgetsLiveSync";
import { activeFilterCount, lensesOf, sceneShown, shotShown, type ShotFilters } from "../model/shotFilters";
import { useSelectionShortcuts } from "./useSelectionShortcuts";
import { selectAllStep, toggleScene } from "../model/shotSelection";
import { useShotDragAndDrop } from "./useShotDragAndDrop";
import { SHOTLIST_EXPORT_DEFAULTS, useShotlistPdfExport } from "./useShotlistPdfExport";
import { SceneTableSection } from "../components/SceneTableSection";
import { SelectedShotsDock } from "../components/selection/SelectedShotsDock";
import { ShotSelectionContext, ShotSelectionProvider, useSingleSelectedShot } from "../components/selection/shotSelectionStore";
import { NoScenesState } from "../components/NoScenesState";
import { ShotListNotStarted } from "../components/ShotListNotStarted";
import { ShotListToolbar } from "../components/ShotListToolbar";
import { useShotlistShareRegistration } from "../components/share/useShotlistShareRegistration";
import { VersionsPanel } from "../components/versions/VersionsPanel";
import { scenesKey, UNASSIGNED, type Scene, type Shot } from "../data/shotlistRows";
import { useCustomFields } from "../data/useCustomFields";
import { useFieldValueChanges } from "../data/useFieldValueChanges";
import { useRenumberShots } from "../data/useRenumberShots";
import { useSavedShotFieldOptions } from "../data/useSavedShotFieldOptions";
import { useScenes } from "../data/useScenes";
import { useShotlistAccess } from "../data/useShotlistAccess";
import { useShotlistShots } from "../data/useShotlistShots";
import { useShotlistVersion } from "../data/useShotlistVersion";
import { customColumnKey } from "../model/customFields";
import { nextShotNumber, normaliseNumberingStyle } from "../model/shotNumbering";
import type { FreeValueField } from "../model/shotOptionLists";
import { SHOT_TABLE_DEFINITION } from "../model/tableDefinition";
import { useRowServices } from "./useRowServices";
import { useShotListTable } from "./useShotListTable";

function useViewportWidth() {
  const ref = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(0);
  useEffect(() => {
    const element = ref.current;
    if (!element) return;
    setWidth(element.clientWidth);
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(element.clientWidth));
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return { ref, width };
}

export function ShotListPage({ projectId }: { projectId: string }) {
  const { canEdit, isLoading: accessLoading } = useShotlistAccess(projectId);
  const { projects } = useProjects();
  const numberingStyle = projects.find((project) => project.id === projectId)?.shot_numbering_style ?? "usa";
  const version = useShotlistVersion(projectId);
  const versionId = version.activeVersion?.id ?? null;
  const { scenes, addScene, deleteScene, updateScene, reorderScenes, isLoading: scenesLoading } = useScenes(projectId);
  const shots = useShotlistShots(projectId, versionId);
  const { fields, addField, archiveField } = useCustomFields(projectId);
  const { cast, deleteCast } = useProjectCast(projectId);
  const viewport = useViewportWidth();
  const sideways = useHorizontalOverflow(viewport.ref);
  const [searchParams] = useSearchParams();
  const focus = { type: searchParams.get("focusType"), id: searchParams.get("focusId") };
  const redesign = useShotlistTableRedesign();
  const table = useShotListTable(projectId, fields, viewport.width, redesign);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  // Rows, scene headers and the selection's bar ask the store for their part; the page draws
  // again only when the one selected shot of the script panel changes.
  const selection = useContext(ShotSelectionContext);
  const setSelected = selection.set;
  const singleSelected = useSingleSelectedShot(selection);
  const [versionsOpen, setVersionsOpen] = useState(false);
  const [coverageOpen, setCoverageOpen] = useState(false);
  const [fieldsOpen, setFieldsOpen] = useState(false);

  // A project has no version until an editor first opens its shot list.
  const { hasNoVersion } = version;
  const { mutate: createVersion } = version.createVersion;
  // Once per visit: a failed first version is tried again on the next visit, not in a loop.
  const versionRequested = useRef(false);
  useEffect(() => {
    if (!hasNoVersion || !canEdit || versionRequested.current) return;
    versionRequested.current = true;
    createVersion();
  }, [hasNoVersion, canEdit, createVersion]);

  const askDeleteShot = useCallback(
    (shot: Shot) =>
      setQuestion({
        title: shot.shot_number ? `Delete shot ${shot.shot_number}?` : "Delete shot?",
        text: "The shot, its cast links and its custom values are removed. This cannot be undone.",
        cancelLabel: "Cancel",
        confirmLabel: "Delete",
        onConfirm: () => shots.deleteShot.mutate(shot.id),
      }),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [],
  );
  const askRemoveCast = useCallback(
    (member: CastMember) =>
      setQuestion({
        title: `Remove ${member.character_name} from the project?`,
        text: "They leave the cast of every shot and the project's cast list.",
        cancelLabel: "Cancel",
        confirmLabel: "Remove",
        onConfirm: () => deleteCast(member.id),
      }),
    [deleteCast],
  );
  const [valuesField, setValuesField] = useState<FreeValueField | null>(null);
  const manageValues = useCallback((field: FreeValueField) => setValuesField(field), []);
  const dock = useRef<ScriptDockHandle>(null);
  const pendingReveal = useRef<StoredLinkRange | null>(null);
  const revealRef = useRef<(link: StoredLinkRange) => void>(() => undefined);
  const revealInScript = useCallback((link: StoredLinkRange) => revealRef.current(link), []);
  const [viewerShot, setViewerShot] = useState<string | null>(null);
  const [drawingShot, setDrawingShot] = useState<Shot | null>(null);
  const services = useRowServices({
    projectId,
    canEdit,
    shots,
    fields,
    askDeleteShot,
    askRemoveCast,
    manageValues,
    revealInScript,
    openStoryboard: setViewerShot,
    drawStoryboard: setDrawingShot,
  });
  const saved = useSavedShotFieldOptions();
  const valueChanges = useFieldValueChanges(projectId, versionId);
  const renumber = useRenumberShots(projectId, versionId, normaliseNumberingStyle(numberingStyle));
  const client = useQueryClient();
  const { valuesMap } = useCustomFieldValues(projectId);
  const script = useProjectScriptLiveSync(projectId);
  const generation = useSceneGeneration(projectId, () => client.invalidateQueries({ queryKey: scenesKey(projectId) }));
  const shares = useShotlistShares(projectId, versionId);
  // A screenplay written or imported but never parsed into scenes is parsed once when its shot
  // list opens.
  const parseTriggered = useRef(false);
  const { parseScript, isParsing } = script;
  const loadedScript = script.script;
  useEffect(() => {
    if (!canEdit || parseTriggered.current || isParsing || !loadedScript) return;
    if (!loadedScript.raw_content?.trim() || loadedScript.scenes.length > 0) return;
    parseTriggered.current = true;
    void parseScript({ content: loadedScript.raw_content, format: "fountain", scriptId: loadedScript.id }).catch(() => undefined);
  }, [canEdit, isParsing, loadedScript, parseScript]);

  const persistedView = usePersistedViewMode({ scopeKey: shotlistViewScope(projectId), defaultValue: "table" });
  const display = useShotlistColumnPreferences(projectId);
  const { enabledViews, cardColumns, tableLayoutMode } = display.prefs;
  const { isPresetSandbox } = usePresetSandbox();
  const fieldIds = useMemo(() => fields.map((field) => field.id), [fields]);
  const classic = useClassicColumns({
    prefs: display.prefs,
    isLoaded: display.isLoaded,
    save: display.save,
    fieldIds,
    inSandbox: isPresetSandbox,
  });
  const classicLabels = useMemo(() => {
    const map: Record<string, string> = Object.fromEntries(SHOT_TOOLBAR_COLUMNS.map((column) => [column.key, column.label]));
    for (const field of fields) map[customColumnKey(field.id)] = field.label;
    return map;
  }, [fields]);
  const classicLabelFor = useCallback((key: string) => classicLabels[key] ?? key, [classicLabels]);
  // Columns of fields archived meanwhile stay stored but are not drawn.
  const classicShown = useMemo(
    () => ({ ...classic.columns, visibleColumns: classic.columns.visibleColumns.filter((key) => key in classicLabels) }),
    [classic.columns, classicLabels],
  );
  const deleteCustomColumn = (key: string) =>
    archiveField.mutate(key.slice(3), { onSuccess: () => (redesign ? undefined : classic.handlers.onRemoveColumn(key)) });
  const chosenView = normaliseShotlistView(persistedView.viewMode);
  const view = shownView(chosenView, enabledViews);
  const setView = (next: ShotlistView) => {
    persistedView.setAndSave(next);
    if (next !== "table") setSelected(new Set());
  };
  // A chosen view that was switched off gives way to the first one left, and that is remembered.
  useEffect(() => {
    if (display.isLoaded && view !== chosenView) persistedView.setAndSave(view);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [display.isLoaded, view, chosenView]);
  const toggleEnabledView = (target: ShotlistView, on: boolean) =>
    void display.save({ enabledViews: toggleView(enabledViews, target, on) });

  const [filters, setFilters] = useState<ShotFilters>({});
  const [collapsedAll, setCollapsedAll] = useState(false);
  const { castIdsOf } = services;
  const shownSceneList = useMemo(() => scenes.filter((scene) => sceneShown(scene, filters)), [scenes, filters]);
  const shownShotsByScene = useMemo(() => {
    if (activeFilterCount(filters) === 0) return shots.shotsByScene;
    return Object.fromEntries(
      Object.entries(shots.shotsByScene).map(([sceneId, list]) => [
        sceneId,
        list.filter((shot) => shotShown(shot, filters, castIdsOf(shot.id))),
      ]),
    );
  }, [shots.shotsByScene, filters, castIdsOf]);
  const onSelect = useCallback(
    (shotId: string, on: boolean) => {
      setSelected((current) => {
        const next = new Set(current);
        if (on) next.add(shotId);
        else next.delete(shotId);
        return next;
      });
    },
    [setSelected],
  );
  const shownShots = useMemo(
    () => shownSceneList.flatMap((scene) => shownShotsByScene[scene.id] ?? []).concat(shownShotsByScene[UNASSIGNED] ?? []),
    [shownSceneList, shownShotsByScene],
  );
  const shownScenes = useMemo(
    () => shownSceneList.map((scene) => ({ sceneId: scene.id, shotIds: (shownShotsByScene[scene.id] ?? []).map((shot) => shot.id) })),
    [shownSceneList, shownShotsByScene],
  );
  useSelectionShortcuts(
    canEdit && view === "table",
    () => setSelected((current) => selectAllStep(shownScenes, current)),
    () => setSelected(new Set()),
  );
  const storyboards = useMemo(
    () =>
      shownSceneList
        .flatMap((scene) => shownShotsByScene[scene.id] ?? [])
        .filter((shot) => !!shot.storyboard_url)
        .map((shot) => ({ path: shot.storyboard_url as string, label: shot.shot_number || "Shot", shotId: shot.id })),
    [shownSceneList, shownShotsByScene],
  );
  const currentShot = useMemo(() => shownShots.find((shot) => shot.id === singleSelected) ?? null, [shownShots, singleSelected]);
  // Shots that left the list leave the selection.
  useEffect(() => {
    const shown = new Set(shownShots.map((shot) => shot.id));
    setSelected((current) => ([...current].every((id) => shown.has(id)) ? current : new Set([...current].filter((id) => shown.has(id)))));
  }, [shownShots, setSelected]);

  const dockContent = useMemo(
    () => <ScriptDock ref={dock} projectId={projectId} script={script.script} isLoading={script.isLoading} currentShot={currentShot} />,
    [projectId, script.script, script.isLoading, currentShot],
  );
  const panel = useScriptPanel(dockContent);
  revealRef.current = (link) => {
    if (dock.current && panel.open) dock.current.reveal(link);
    else {
      pendingReveal.current = link;
      panel.setOpen(true);
    }
  };
  useEffect(() => {
    if (!panel.open || !pendingReveal.current) return;
    const link = pendingReveal.current;
    // The dock mounts with the drawer; it takes the jump once it is there.
    const frame = requestAnimationFrame(() => {
      if (!dock.current) return;
      pendingReveal.current = null;
      dock.current.reveal(link);
    });
    return () => cancelAnimationFrame(frame);
  });

  const sceneIndex = useMemo(() => new Map(scenes.map((scene, index) => [scene.id, index])), [scenes]);
  const addShotTo = (sceneId: string | null) => {
    const sceneShots = shots.shotsByScene[sceneId ?? UNASSIGNED] ?? [];
    const index = sceneId ? (sceneIndex.get(sceneId) ?? 0) : scenes.length;
    const before = scenes.slice(0, index).reduce((sum, scene) => sum + (shots.shotsByScene[scene.id]?.length ?? 0), 0);
    const shotNumber = nextShotNumber(
      numberingStyle,
      index,
      sceneShots.map((shot) => shot.shot_number),
      before + sceneShots.length,
    );
    shots.addShot.mutate({ sceneId, shotNumber });
  };
  const [sceneDialog, setSceneDialog] = useState<{ scene: Scene | null } | null>(null);
  const addNextScene = () => {
    if (canEdit) setSceneDialog({ scene: null });
  };
  const saveScene = (columns: SceneColumns) => {
    const editing = sceneDialog?.scene;
    if (editing) updateScene.mutate({ id: editing.id, updates: columns });
    else addScene.mutate(columns as NewScene);
  };
  // A new shot from the keyboard or the menu goes to the scene holding the focus, else the last.
  const addShotAtEnd = () => {
    const focused = document.activeElement?.closest<HTMLElement>(".scene-container")?.dataset.sceneId;
    const target = scenes.find((scene) => scene.id === focused) ?? scenes.at(-1);
    if (canEdit && target && versionId) addShotTo(target.id);
  };
  const duplicate = (scene: (typeof scenes)[number]) =>
    void duplicateScene(client, {
      source: scene,
      sourceShots: shots.shotsByScene[scene.id] ?? [],
      addScene: (row) => addScene.mutateAsync(row),
      sceneCount: scenes.length,
      shotsBefore: scenes.reduce((sum, entry) => sum + (shots.shotsByScene[entry.id]?.length ?? 0), 0),
      style: numberingStyle,
      versionId,
    }).catch(() => undefined);
  const paneActive = usePaneActive();
  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    if (!canEdit) return;
    setMenuItems([
      { key: "shotlist-manage-fields", label: "Manage Fields", icon: "sliders-horizontal", onSelect: () => setFieldsOpen(true) },
    ]);
    return () => setMenuItems([]);
  }, [canEdit, setMenuItems]);
  useShortcuts("shotlist", (action) => {
    if (action === "new-scene") addNextScene();
    else if (action === "new-shot") addShotAtEnd();
    else if (action === "toggle-script-dock") panel.toggle();
  });
  useMenuAction("new-scene", addNextScene, paneActive);
  useMenuAction("new-shot", addShotAtEnd, paneActive);
  useMenuAction("toggle-script-dock", panel.toggle, paneActive);

  const exportPdf = useShotlistPdfExport({
    projectId,
    scenes,
    shotsByScene: shots.shotsByScene,
    cast,
    castIdsOf: services.castIdsOf,
    fields,
    valuesMap,
  });
  useShotlistShareRegistration(
    projectId,
    canEdit,
    {
      versionId,
      scenes,
      exportPdf,
      shareLinkUrl: async () => {
        const active = shares.shares.find((share) => share.is_active && !share.revoked_at);
        const link = active ?? (await shares.createShare.mutateAsync({}));
        return shotlistShareUrl(link.token);
      },
    },
    SHOTLIST_EXPORT_DEFAULTS,
  );
  const drag = useShotDragAndDrop({ canEdit, scenes, shots, numberingStyle, reorderScenes: (ids) => reorderScenes.mutate(ids) });
  const [bulkBusy, setBulkBusy] = useState(false);
  const bulk = useMemo(() => bulkShotActions(client, projectId, versionId), [client, projectId, versionId]);
  const runBulk = (action: () => Promise<void>) => {
    setBulkBusy(true);
    void action().finally(() => {
      setBulkBusy(false);
      setSelected(new Set());
    });
  };
  const askBulkDelete = (selectedShots: Shot[]) =>
    setQuestion({
      title: `Delete ${selectedShots.length} ${selectedShots.length === 1 ? "shot" : "shots"}?`,
      text: "This will permanently remove the selected shots. This cannot be undone.",
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => runBulk(() => bulk.remove(selectedShots)),
    });

  // What the scene sections call: read when called, so a section that was not drawn again since
  // a change still acts on the list as it is now.
  const live = useRef({ addShotTo, duplicate, deleteCustomColumn, updateScene: updateScene.mutate });
  live.current = { addShotTo, duplicate, deleteCustomColumn, updateScene: updateScene.mutate };
  const { geometry } = table;
  const { columnWidths, visibleColumns } = table.layout;
  const header = useMemo(
    () => (
      <TableHeaderRow
        definition={SHOT_TABLE_DEFINITION}
        geometry={geometry}
        widths={columnWidths}
        labelFor={table.labelFor}
        handlers={table.handlers}
        onDeleteColumn={canEdit ? (key) => live.current.deleteCustomColumn(key) : undefined}
        chooser={
          <ColumnSettingsPopover
            columns={table.chooserColumns}
            isVisible={(key) => visibleColumns.includes(key)}
            onToggle={table.handlers.onToggleColumn}
            onReorder={table.handlers.onReorderColumns}
            onAddField={canEdit ? () => setFieldsOpen(true) : undefined}
            onReset={table.handlers.onResetLayout}
          />
        }
      />
    ),
    [geometry, columnWidths, visibleColumns, table.labelFor, table.handlers, table.chooserColumns, canEdit],
  );
  const sceneTitle = (scene: (typeof scenes)[number]) => scene.name || "Untitled scene";
  const askDeleteScene = (scene: (typeof scenes)[number]) =>
    setQuestion({
      title: "Delete scene",
      text: "This will remove the scene and all its shots. This cannot be undone.",
      cancelLabel: "Cancel",
      confirmLabel: "Delete",
      onConfirm: () => deleteScene.mutate(scene.id),
    });
  const sectionOf = (scene: (typeof scenes)[number] | null) => {
    const sceneShots = shownShotsByScene[scene?.id ?? UNASSIGNED] ?? [];
    const title = scene ? sceneTitle(scene) : "Unassigned";
    const number = scene ? sceneNumberOf(scene, scenes) : null;
    const key = scene?.id ?? UNASSIGNED;
    if (view === "cards") {
      return (
        <SceneCardsSection
          key={key}
          scene={scene}
          sceneNumber={number}
          title={title}
          shots={sceneShots}
          services={services}
          cardColumns={cardColumns}
          onAddShot={() => live.current.addShotTo(scene?.id ?? null)}
        />
      );
    }
    if (view === "rows") {
      return (
        <SceneRowsSection
          key={key}
          scene={scene}
          sceneNumber={number}
          title={title}
          shots={sceneShots}
          services={services}
          onAddShot={() => live.current.addShotTo(scene?.id ?? null)}
        />
      );
    }
    const toggleThisScene = scene
      ? () => setSelected((current) => toggleScene({ sceneId: scene.id, shotIds: sceneShots.map((shot) => shot.id) }, current))
      : undefined;
    const section = (handle: ReactNode) =>
      redesign ? (
        <SceneTableSection
          scene={scene}
          title={title}
          shots={sceneShots}
          geometry={table.geometry}
          header={header}
          services={services}
          onSelect={onSelect}
          onToggleScene={toggleThisScene}
          onAddShot={() => live.current.addShotTo(scene?.id ?? null)}
          dragHandle={handle}
          onRename={scene ? (name) => live.current.updateScene({ id: scene.id, updates: { name } }) : undefined}
          onDuplicate={scene ? () => live.current.duplicate(scene) : undefined}
          onEdit={scene ? () => setSceneDialog({ scene }) : undefined}
          onAskDelete={scene ? () => askDeleteScene(scene) : undefined}
          collapseAll={collapsedAll}
        />
      ) : (
        <ClassicSceneSection
          scene={scene}
          sceneNumber={number}
          title={title}
          shots={sceneShots}
          columns={classicShown}
          labelFor={classicLabelFor}
          layoutMode={tableLayoutMode}
          handlers={{
            onWidthChange: classic.handlers.onWidthChange,
            onResetWidth: classic.handlers.onResetWidth,
            onHide: classic.handlers.onHide,
            onAddColumn: canEdit ? () => setFieldsOpen(true) : undefined,
            onDeleteColumn: canEdit ? (key) => live.current.deleteCustomColumn(key) : undefined,
          }}
          services={services}
          onSelect={onSelect}
          onToggleScene={toggleThisScene}
          dragHandle={handle}
          onAddShot={() => live.current.addShotTo(scene?.id ?? null)}
          onDuplicate={scene ? () => live.current.duplicate(scene) : undefined}
          onEdit={scene ? () => setSceneDialog({ scene }) : undefined}
          onAskDelete={scene ? () => askDeleteScene(scene) : undefined}
          collapseAll={collapsedAll}
        />
      );
    if (!scene) return <Fragment key={key}>{section(null)}</Fragment>;
    return (
      <SortableScene key={key} sceneId={scene.id} disabled={!canEdit}>
        {section}
      </SortableScene>
    );
  };
  const drawSection = useRef(sectionOf);
  drawSection.current = sectionOf;
  const draw = useCallback((scene: Scene | null) => drawSection.current(scene), []);
  // What every section shows; a change to any of it draws them all again.
  const shared = useMemo(
    () => ({
      view,
      cardColumns,
      services,
      scenes,
      geometry,
      header,
      redesign,
      classicShown,
      classicLabelFor,
      tableLayoutMode,
      classic: classic.handlers,
      canEdit,
      collapsedAll,
    }),
    [
      view,
      cardColumns,
      services,
      scenes,
      geometry,
      header,
      redesign,
      classicShown,
      classicLabelFor,
      tableLayoutMode,
      classic.handlers,
      canEdit,
      collapsedAll,
    ],
  );
  const sceneIds = useMemo(() => shownSceneList.map((scene) => scene.id), [shownSceneList]);
  const unassigned = shots.shotsByScene[UNASSIGNED] ?? [];
  // A link to a scene or a shot draws its section at once, wherever it lies.
  const focusedScene =
    focus.type === "scene"
      ? focus.id
      : focus.type === "shot"
        ? (shots.shots.find((shot) => shot.id === focus.id)?.shotlist_scene_id ?? null)
        : null;
  const tableReady = redesign ? table.isLoaded : classic.isApplied;
  // The skeleton stands in only until the list first shows: a refetch keeps what is open in it.
  // Until the working version exists there is nothing to add shots to, so the list waits for it.
  const loading = useSkeletonUntilShown(
    accessLoading || scenesLoading || version.isLoading || !versionId || shots.isLoading || !tableReady,
    projectId,
  );

  // Only an editor's first visit starts the shot list; until then a reader has nothing to read.
  if (!accessLoading && !canEdit && version.hasNoVersion) return <ShotListNotStarted />;

  return (
    <div data-testid="shotlist-page" className="flex h-full min-h-0 flex-col">
      <ShotListToolbar
        canEdit={canEdit}
        onAddScene={addNextScene}
        addingScene={addScene.isPending}
        view={view}
        onViewChange={setView}
        scriptOpen={panel.open}
        onToggleScript={panel.toggle}
        enabledViews={enabledViews}
        columnsMenu={
          redesign ? (
            <ShotColumnsMenu
              columns={table.chooserColumns}
              isVisible={(key) => table.layout.visibleColumns.includes(key)}
              onToggle={table.handlers.onToggleColumn}
              onReorder={table.handlers.onReorderColumns}
              onAddField={canEdit ? () => setFieldsOpen(true) : undefined}
              onReset={table.handlers.onResetLayout}
            />
          ) : (
            <ShotColumnsMenu
              columns={classic.columns.columnOrder
                .filter((key) => key in classicLabels)
                .map((key) => ({ key, label: classicLabels[key] ?? key }))}
              isVisible={(key) => classic.columns.visibleColumns.includes(key)}
              onToggle={classic.handlers.onToggle}
              onReorder={classic.handlers.onReorder}
              onAddField={canEdit ? () => setFieldsOpen(true) : undefined}
              onReset={classic.handlers.onReset}
            />
          )
        }
        displayMenu={
          <DisplayOptionsPanel
            view={view}
            canEdit={canEdit}
            onOpenVersions={() => setVersionsOpen(true)}
            coverageOn={coverageOpen}
            onToggleCoverage={() => setCoverageOpen((open) => !open)}
            collapsedAll={collapsedAll}
            onCollapseAll={setCollapsedAll}
            onCleanIds={() => void renumber.cleanIds()}
            onManageFieldValues={() => setValuesField("camera")}
            tableLayout={redesign ? null : { mode: tableLayoutMode, onChange: (mode) => void display.save({ tableLayoutMode: mode }) }}
            enabledViews={enabledViews}
            onToggleView={toggleEnabledView}
            cardColumns={cardColumns}
            onCardColumns={(columns) => void display.save({ cardColumns: clampCardColumns(columns) })}
            filterFields={<ShotFilterFields filters={filters} onChange={setFilters} cast={cast} lenses={lensesOf(shots.shots)} />}
            filterCount={activeFilterCount(filters)}
            numberingStyle={numberingStyle}
            onChangeStyle={(style) => void renumber.changeStyle(style)}
          />
        }
      />
      {/* A table wider than the page scrolls sideways; its edges say so while columns lie beyond them. */}
      <div className="relative flex min-h-0 flex-1 flex-col">
        <div
          ref={viewport.ref}
          data-testid="shotlist-scroll-area"
          className="min-h-0 flex-1 overflow-auto px-6 pb-14"
          style={{ ["--redesign-frame-w" as string]: `${Math.max(0, viewport.width - 50)}px` }}
        >
          {canEdit ? (
            <SelectedShotsDock
              shownShots={shownShots}
              shownScenes={shownScenes}
              busy={bulkBusy}
              onSetStatus={(selectedShots, status) => runBulk(() => bulk.setStatus(selectedShots, status))}
              onAskDelete={askBulkDelete}
            />
          ) : null}
          {coverageOpen && versionId ? (
            <div className="mb-6" style={{ height: 176 }}>
              <CoverageTrackerWidget projectId={projectId} versionId={versionId} size="wide" />
            </div>
          ) : null}
          {loading ? (
            <TableViewSkeleton {...SHOTLIST_SKELETON} />
          ) : scenes.length === 0 && unassigned.length === 0 ? (
            <NoScenesState
              canEdit={canEdit}
              onAddScene={addNextScene}
              fromScript={
                generation.canGenerate && !isPresetSandbox
                  ? { generating: generation.generating, onGenerate: () => void generation.generate() }
                  : null
              }
            />
          ) : (
            <DndContext
              sensors={drag.sensors}
              collisionDetection={drag.collisionDetection}
              onDragStart={drag.onDragStart}
              onDragEnd={drag.onDragEnd}
              onDragCancel={drag.onDragCancel}
            >
              <SortableContext items={sceneIds} strategy={verticalListSortingStrategy}>
                {shownSceneList.map((scene, index) => (
                  <LazySceneSection
                    key={scene.id}
                    eager={index < EAGER_SECTIONS || focusedScene === scene.id}
                    height={estimateSectionHeight(view, shownShotsByScene[scene.id]?.length ?? 0, cardColumns, redesign)}
                  >
                    <SceneSlot scene={scene} shots={shownShotsByScene[scene.id]} shared={shared} draw={draw} />
                  </LazySceneSection>
                ))}
              </SortableContext>
              {unassigned.length > 0 ? <SceneSlot scene={null} shots={shownShotsByScene[UNASSIGNED]} shared={shared} draw={draw} /> : null}
              {view === "cards" && canEdit ? (
                <button
                  type="button"
                  onClick={addNextScene}
                  className="mb-8 flex w-full items-center justify-center gap-2 rounded-xl border border-dashed border-border py-4 text-sm text-muted-foreground hover:bg-muted"
                >
                  <Icon name="plus" size="md" />
                  Add scene
                </button>
              ) : null}
              <DragOverlay>
                {drag.dragged ? (
                  <div className="flex max-w-[280px] items-center gap-2 rounded-md border border-border bg-card px-3 py-2 text-sm shadow-lg">
                    <span className="font-semibold tabular-nums">{drag.dragged.shot_number || "—"}</span>
                    <span className="truncate">{drag.dragged.description}</span>
                  </div>
                ) : null}
              </DragOverlay>
            </DndContext>
          )}
        </div>
        <HorizontalScrollEdges overflow={sideways.overflow} label="shot list" onStep={sideways.step} />
      </div>
      {versionsOpen ? <VersionsPanel projectId={projectId} versionId={versionId} onClose={() => setVersionsOpen(false)} /> : null}
      <ManageFieldsDialog
        open={fieldsOpen}
        onOpenChange={setFieldsOpen}
        fields={fields}
        onAddField={(field) =>
          addField.mutate(field, {
            // The classic table shows a new field's column by itself.
            onSuccess: (row) => (redesign ? table.handlers.onToggleColumn(customColumnKey(row.id)) : undefined),
          })
        }
        onArchiveField={(fieldId) => archiveField.mutate(fieldId)}
      />
      {valuesField ? (
        <ManageFieldValuesDialog
          open
          onOpenChange={(open) => (open ? undefined : setValuesField(null))}
          field={valuesField}
          onFieldChange={setValuesField}
          shots={shots.shots}
          saved={saved.saved}
          onRenameShots={(input) => valueChanges.renameValue.mutateAsync(input)}
          onClearShots={(input) => valueChanges.clearValue.mutateAsync(input)}
          onRenameSaved={saved.renameValue}
          onRemoveSaved={saved.removeValue}
          canEdit={canEdit}
        />
      ) : null}
      {viewerShot ? (
        <StoryboardLightbox
          entries={storyboards}
          startIndex={Math.max(
            0,
            storyboards.findIndex((entry) => entry.shotId === viewerShot),
          )}
          onClose={() => setViewerShot(null)}
        />
      ) : null}
      {drawingShot ? (
        <StoryboardEditorLauncher
          shotId={drawingShot.id}
          projectId={projectId}
          shotLabel={drawingShot.shot_number ?? ""}
          initialImagePath={drawingShot.storyboard_url}
          onClose={() => setDrawingShot(null)}
          onSaved={(path) => services.updateShot(drawingShot.id, { storyboard_url: path })}
        />
      ) : null}
      <SceneEditorDialog
        open={sceneDialog !== null}
        scene={sceneDialog?.scene ?? null}
        sceneCount={scenes.length}
        onClose={() => setSceneDialog(null)}
        onSubmit={saveScene}
      />
      <QuestionDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}

export default function ShotList() {
  const { id: projectId } = useParams<{ id: string }>();
  useOverviewWidgetsLiveSync(projectId);
  if (!projectId) return <p className="p-6 text-sm text-muted-foreground">No project selected</p>;
  return (
    <ShotSelectionProvider>
      <ShotListPage projectId={projectId} />
    </ShotSelectionProvider>
  );
}
