// A project's index page: the grid of widgets and layout blocks every user of the project sees
// alike, customised in place.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useParams } from "react-router-dom";

import { useCanEditProject } from "@/features/collaborators/data/editRights";
import { useFocusEntity } from "@/components/frame/useFocusEntity";
import { useGlobalViewPreferences } from "@/components/frame/GlobalViewPreferences";
import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { usePaneActive } from "@/components/frame/activePane";
import { useShortcutAction } from "@/lib/shortcuts/shortcutAction";
import { OverviewSkeleton } from "@/components/primitives/skeletons";
import { useOverviewGrid } from "@/components/primitives/skeletons/overviewGrid";
import { usePageFlags } from "@/lib/flags/featureFlags";
import { useReducedMotion } from "@/lib/appearance/reducedMotion";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { useOverviewWidgetsLiveSync } from "@/features/widgets/data/useOverviewWidgetsLiveSync";
import { widgetDependentPage } from "@/features/widgets/model/registry";
import { sizeFromSpan, type WidgetSize } from "@/features/widgets/model/sizes";
import { MobileEditBar } from "../components/dock/MobileEditBar";
import { WidgetDock, type DockPanel } from "../components/dock/WidgetDock";
import { OverviewEmptyState } from "../components/OverviewEmptyState";
import { OverviewGrid } from "../components/OverviewGrid";
import { useMoveAnimation } from "../components/useMoveAnimation";
import { useOverviewBarControls } from "../components/useOverviewBarControls";
import { useFillEmptyOverview } from "../data/useFillEmptyOverview";
import { useLayoutBlocks } from "../data/useLayoutBlocks";
import { hiddenWidgetTypes, sortByOrder, visibleBlocks, type PresetBlock } from "../model/layoutOps";

const FOCUS_TYPES = ["task", "contact", "layout_block"] as const;

export default function ProjectOverview() {
  const { id: projectId = "" } = useParams();
  const canEdit = useCanEditProject(projectId);
  const isMobile = useIsMobile();
  const { columns: windowColumns } = useOverviewGrid();
  const columns = isMobile ? 1 : windowColumns;
  const reducedMotion = useReducedMotion();
  const { isGlobalEditMode, setIsGlobalEditMode } = useGlobalViewPreferences();
  // The layout is shared by the whole project and only editors may write it (in the preset sandbox
  // it is the user's own draft), so people who can only look never enter customise mode here, even
  // while it is on elsewhere in the app.
  const inSandbox = useIsPresetSandbox();
  const canCustomise = canEdit || inSandbox;
  const isEditMode = isGlobalEditMode && canCustomise;
  const layout = useLayoutBlocks(projectId);
  const { blocks, isLoading, updateLayoutBatch } = layout;

  useFocusEntity(FOCUS_TYPES);
  // Widget queries never run for the sandbox's sample project, so nothing there needs refreshing.
  useOverviewWidgetsLiveSync(projectId === PRESET_PROJECT_ID ? undefined : projectId);

  const { isVisible } = usePageFlags();
  // Built each render from the page flags; keyed by its contents so the visible list keeps its identity.
  const hiddenKey = [
    ...hiddenWidgetTypes((type) => {
      const page = widgetDependentPage(type);
      return page !== null && !isVisible(page);
    }),
  ].join(",");
  const hidden = useMemo(() => new Set(hiddenKey.split(",")), [hiddenKey]);
  const visible = useMemo(() => visibleBlocks(blocks, hidden), [blocks, hidden]);

  const toggleEditMode = useCallback(() => {
    if (canCustomise) setIsGlobalEditMode(!isEditMode);
  }, [setIsGlobalEditMode, isEditMode, canCustomise]);
  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    if (!canCustomise) return;
    setMenuItems([
      { key: "overview-customize-workspace", label: "Customize workspace", icon: "settings-2", onSelect: () => setIsGlobalEditMode(true) },
    ]);
    return () => setMenuItems([]);
  }, [setMenuItems, setIsGlobalEditMode, canCustomise]);
  useOverviewBarControls({ projectId, canEdit, canCustomise, isMobile, isEditMode, toggleEditMode });

  // The frame matches the general shortcuts on every page and announces them; the overview takes
  // the edit-mode toggle while its pane is the active one.
  const paneActive = usePaneActive();
  useShortcutAction("toggle-edit-surface", () => {
    if (paneActive) toggleEditMode();
  });

  // Leaving customise mode writes the arranged order and sizes of every block.
  const wasEditing = useRef(isEditMode);
  const latestBlocks = useRef(blocks);
  latestBlocks.current = blocks;
  useEffect(() => {
    if (wasEditing.current && !isEditMode && latestBlocks.current.length > 0) void updateLayoutBatch(sortByOrder(latestBlocks.current));
    wasEditing.current = isEditMode;
  }, [isEditMode, updateLayoutBatch]);

  const leaveEditMode = useCallback(() => setIsGlobalEditMode(false), [setIsGlobalEditMode]);
  useFillEmptyOverview({ projectId, layout, canEdit, onOwnerLayoutApplied: leaveEditMode });

  const gridRef = useRef<HTMLDivElement | null>(null);
  const layoutKey = visible.map((block) => `${block.id}:${block.slotW}x${block.slotH}`).join(",");
  const recordPositions = useMoveAnimation(gridRef, layoutKey, reducedMotion);

  const { moveBlock, removeBlock, setBlockSize, updateContentHtml, updateTitle, updateAlign, addBlock, applyPreset } = layout;
  // Kept while the page is mounted, also while customise mode is off.
  const [dockPanel, setDockPanel] = useState<DockPanel>(null);
  const onApplyPreset = useCallback(
    (presetBlocks: PresetBlock[]) => {
      void applyPreset(presetBlocks).then(leaveEditMode);
    },
    [applyPreset, leaveEditMode],
  );
  const activeWidgetTypes = useMemo(() => new Set(blocks.map((block) => block.type)), [blocks]);
  const activeWidgetSizes = useMemo(
    () => new Map(blocks.map((block) => [block.type, sizeFromSpan(block.colSpan, block.rowSpan ?? 1)])),
    [blocks],
  );
  const onAddWidget = useCallback(
    (type: string, colSpan: number, slotW: number, slotH: number) => {
      if (!latestBlocks.current.some((block) => block.type === type)) recordPositions();
      void addBlock(type, colSpan, slotW, slotH);
    },
    [recordPositions, addBlock],
  );
  const onDrop = useCallback(
    (activeId: string, overId: string) => {
      recordPositions(activeId);
      moveBlock(activeId, overId);
    },
    [recordPositions, moveBlock],
  );
  const onRemove = useCallback(
    (id: string) => {
      recordPositions();
      void removeBlock(id);
    },
    [recordPositions, removeBlock],
  );
  const onChangeSize = useCallback(
    (idOrType: string, size: WidgetSize) => {
      const target =
        latestBlocks.current.find((block) => block.id === idOrType) ?? latestBlocks.current.find((block) => block.type === idOrType);
      if (!target) return;
      recordPositions();
      setBlockSize(target.id, size);
    },
    [recordPositions, setBlockSize],
  );

  return (
    <main data-testid="project-overview" className="flex flex-col" style={{ paddingTop: 16, paddingBottom: 56 }}>
      <div style={{ padding: isMobile ? "0 16px" : undefined }}>
        {isLoading && blocks.length === 0 ? (
          <OverviewSkeleton />
        ) : blocks.length === 0 ? (
          <OverviewEmptyState isMobile={isMobile} isEditMode={isEditMode} canCustomise={canCustomise} />
        ) : (
          <OverviewGrid
            blocks={visible}
            columns={columns}
            projectId={projectId}
            isEditMode={isEditMode}
            containerRef={gridRef}
            onDrop={onDrop}
            onRemove={onRemove}
            onChangeSize={onChangeSize}
            onUpdateContentHtml={updateContentHtml}
            onUpdateTitle={updateTitle}
            onUpdateAlign={updateAlign}
          />
        )}
      </div>
      {isEditMode && !isMobile ? (
        <WidgetDock
          onExitEdit={leaveEditMode}
          onApplyPreset={onApplyPreset}
          currentBlocks={blocks}
          panel={dockPanel}
          onPanelChange={setDockPanel}
          onAddWidget={onAddWidget}
          onResizeWidget={onChangeSize}
          activeWidgetTypes={activeWidgetTypes}
          activeWidgetSizes={activeWidgetSizes}
          hiddenTypes={hidden}
        />
      ) : null}
      {isMobile ? (
        <MobileEditBar
          isEditMode={isEditMode}
          onExitEdit={leaveEditMode}
          onAddWidget={onAddWidget}
          onResizeWidget={onChangeSize}
          activeWidgetTypes={activeWidgetTypes}
          activeWidgetSizes={activeWidgetSizes}
          hiddenTypes={hidden}
        />
      ) : null}
    </main>
  );
}
