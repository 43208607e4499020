// One scene on the classic table: its header with the scene's number, name, place and actions,
// the column headers, its shots and the trailing row that adds a shot.
import { useMemo, useRef, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { ColumnHeaderCell, UnifiedTable, UnifiedTableBody, UnifiedTableGroupHeader, UnifiedTableHeader } from "@/components/table/unified";
import type { UnifiedColumn } from "@/components/table/unified";
import { HorizontalScrollEdges } from "@/components/table/unified/HorizontalScrollEdges";
import { useHorizontalOverflow } from "@/components/table/unified/useHorizontalOverflow";
import type { Scene, Shot } from "../../data/shotlistRows";
import { classicBodyColumns, classicColumnWidth, type ClassicColumnState } from "../../model/classicColumns";
import { isCustomColumnKey } from "../../model/customFields";
import type { TableLayoutMode } from "../../model/displayPreferences";
import { sceneHeaderGradient } from "../../model/sceneTones";
import { ADD_ROW_HEIGHT, SECTION_HEADER_HEIGHT } from "../../model/tableDefinition";
import { SceneShotList } from "../dnd/SceneShotList";
import { SceneChips } from "../scene/SceneChips";
import { SceneEditButtons } from "../scene/SceneEditButtons";
import { useSectionCollapse } from "../scene/useSectionCollapse";
import type { RowServices } from "../table/rowServices";
import { TABLE_ICON_BUTTON_CLASS } from "../table/TableGrid";
import { useSelectedCount } from "../selection/shotSelectionStore";
import { ClassicShotRow } from "./ClassicShotRow";

export interface ClassicColumnHandlers {
  onWidthChange: (key: string, width: number) => void;
  onResetWidth: (key: string) => void;
  onHide: (key: string) => void;
  onAddColumn?: () => void;
  onDeleteColumn?: (key: string) => void;
}

const GRIP = 40;
const CHECK = 32;
const ACTIONS = 40;

// Until the user sets its width, the description, the one free-text column, takes what the frame
// leaves beside the pinned columns, the actions and a glimpse of the other columns: from the width
// of the other columns up to twice that.
const SCROLL_GLIMPSE = 120;
const DESCRIPTION_TRACK = `clamp(120px, calc(100cqw - ${GRIP + CHECK + 72 + ACTIONS + SCROLL_GLIMPSE}px), 240px)`;

const fitsItsFrame = (columns: ClassicColumnState, key: string) => key === "description" && columns.columnWidths[key] === undefined;

function tableColumns(columns: ClassicColumnState): UnifiedColumn[] {
  const { pinned, rest } = classicBodyColumns(columns);
  const sized = (key: string, frozen?: "left") => ({
    key,
    ...classicColumnWidth(columns, key),
    ...(fitsItsFrame(columns, key) ? { width: DESCRIPTION_TRACK } : {}),
    ...(frozen ? { frozen } : {}),
  });
  return [
    { key: "__drag", width: GRIP, minWidth: GRIP, fixed: true, frozen: "left" },
    { key: "__check", width: CHECK, minWidth: CHECK, fixed: true, frozen: "left" },
    ...pinned.map((key) => sized(key, "left")),
    ...rest.map((key) => sized(key)),
    ...(columns.visibleColumns.includes("actions")
      ? [{ key: "actions", width: ACTIONS, minWidth: ACTIONS, fixed: true, frozen: "right" as const }]
      : []),
  ];
}

export function ClassicSceneSection({
  scene,
  sceneNumber,
  title,
  shots,
  columns,
  labelFor,
  layoutMode,
  handlers,
  services,
  onSelect,
  onToggleScene,
  dragHandle,
  onAddShot,
  onEdit,
  onDuplicate,
  onAskDelete,
  collapseAll = false,
}: {
  scene: Scene | null;
  sceneNumber: string | null;
  title: string;
  shots: readonly Shot[];
  columns: ClassicColumnState;
  labelFor: (key: string) => string;
  layoutMode: TableLayoutMode;
  handlers: ClassicColumnHandlers;
  services: RowServices;
  onSelect: (shotId: string, selected: boolean) => void;
  onToggleScene?: () => void;
  dragHandle?: ReactNode;
  onAddShot: () => void;
  onEdit?: () => void;
  onDuplicate?: () => void;
  onAskDelete?: () => void;
  collapseAll?: boolean;
}) {
  const { collapsed, toggle } = useSectionCollapse(collapseAll);
  const bodyId = `scene-classic-${scene?.id ?? "unassigned"}-body`;
  const gridColumns = useMemo(() => tableColumns(columns), [columns]);
  const drawn = useMemo(() => gridColumns.map((column) => column.key).filter((key) => !key.startsWith("__")), [gridColumns]);
  const { canEdit } = services;
  const shotIds = useMemo(() => shots.map((shot) => shot.id), [shots]);
  const selectedCount = useSelectedCount(shotIds);
  const place = scene?.location_name || scene?.address;
  const background = scene ? sceneHeaderGradient(scene.setting, scene.time_of_day) : undefined;
  const scroller = useRef<HTMLDivElement>(null);
  const sideways = useHorizontalOverflow(scroller);

  return (
    // Beside the script panel in a small window the page's area gets narrow: below a width that
    // holds the header's buttons the section keeps that width and the page scrolls sideways.
    <section
      aria-label={title}
      data-scene-id={scene?.id}
      className="scene-container mb-6 min-w-[400px] overflow-hidden rounded-2xl border border-border"
    >
      <UnifiedTableGroupHeader
        style={{ height: SECTION_HEADER_HEIGHT, ...(background ? { backgroundImage: background } : {}) }}
        className={collapsed ? "rounded-b-2xl" : undefined}
        dragHandle={canEdit ? dragHandle : undefined}
        collapsed={collapsed}
        onToggleCollapse={toggle}
        controlsId={bodyId}
        selected={shots.length > 0 && selectedCount === shots.length}
        indeterminate={selectedCount > 0 && selectedCount < shots.length}
        onSelectAllChange={canEdit && onToggleScene && shots.length > 0 ? () => onToggleScene() : undefined}
        leading={
          sceneNumber ? (
            <span className="rounded-md bg-background/70 px-1.5 py-0.5 text-xs font-semibold tabular-nums">Sc {sceneNumber}</span>
          ) : null
        }
        title={
          <span className="flex min-w-0 items-center gap-2">
            <span className="truncate">{title}</span>
            {place ? <span className="max-w-[200px] truncate text-xs font-normal text-muted-foreground">{place}</span> : null}
          </span>
        }
        trailing={
          <>
            <SceneChips scene={scene} />
            {canEdit ? (
              <SceneEditButtons
                onEdit={onEdit}
                onDuplicate={onDuplicate}
                onAskDelete={onAskDelete}
                deleteLabel="Delete scene"
                deleteTitle="Delete scene"
              />
            ) : null}
          </>
        }
      />
      <div id={bodyId} hidden={collapsed}>
        {/* In scroll layout a table wider than its section scrolls by itself; its edges say so
            while columns lie beyond them. */}
        <div className="relative">
          <UnifiedTable
            ref={scroller}
            columns={gridColumns}
            layoutMode={layoutMode === "fit" ? "squeeze" : "scroll"}
            frozenHoverMask
            aria-label={`${title} shots`}
            data-table-layout={layoutMode}
            // The frame is the width the description's track is measured against.
            style={{ containerType: "inline-size" }}
            className={layoutMode === "fit" ? "overflow-x-hidden" : undefined}
          >
            <UnifiedTableHeader>
              <ColumnHeaderCell colKey="__drag" aria-label="Reorder" />
              <ColumnHeaderCell colKey="__check" aria-label="Select" />
              {drawn.map((key) =>
                key === "actions" ? (
                  <ColumnHeaderCell key={key} colKey={key} aria-label="Actions" className="justify-center px-0">
                    {canEdit && handlers.onAddColumn ? (
                      <button
                        type="button"
                        aria-label="Add column"
                        title="Add column"
                        onClick={handlers.onAddColumn}
                        className={TABLE_ICON_BUTTON_CLASS}
                      >
                        <Icon name="plus" size="md" />
                      </button>
                    ) : null}
                  </ColumnHeaderCell>
                ) : (
                  <ColumnHeaderCell
                    key={key}
                    colKey={key}
                    width={classicColumnWidth(columns, key).width}
                    minWidth={classicColumnWidth(columns, key).minWidth}
                    onWidthChange={handlers.onWidthChange}
                    onHideColumn={handlers.onHide}
                    onResetColumnWidth={handlers.onResetWidth}
                    resizeBase={fitsItsFrame(columns, key) ? "rendered" : "stored"}
                    onAddColumn={canEdit ? handlers.onAddColumn : undefined}
                    onDeleteColumn={canEdit && isCustomColumnKey(key) ? handlers.onDeleteColumn : undefined}
                  >
                    {labelFor(key)}
                  </ColumnHeaderCell>
                ),
              )}
            </UnifiedTableHeader>
            <UnifiedTableBody>
              <SceneShotList scene={scene} shots={shots} canEdit={canEdit}>
                {(shot, handle) => (
                  <ClassicShotRow
                    shot={shot}
                    columns={drawn}
                    labelFor={labelFor}
                    onSelect={onSelect}
                    services={services}
                    dragHandle={handle}
                  />
                )}
              </SceneShotList>
            </UnifiedTableBody>
          </UnifiedTable>
          <HorizontalScrollEdges overflow={sideways.overflow} label={`${title} shots`} onStep={sideways.step} />
        </div>
        {canEdit ? (
          <div
            role="button"
            tabIndex={0}
            data-tour="shotlist-add-shot"
            aria-label={`Add shot to ${title}`}
            onClick={onAddShot}
            onKeyDown={(event) => {
              if (event.key !== "Enter" && event.key !== " ") return;
              event.preventDefault();
              onAddShot();
            }}
            className="flex w-full cursor-pointer items-center gap-2 border-t border-border px-4 text-sm text-muted-foreground hover:bg-muted"
            style={{ height: ADD_ROW_HEIGHT }}
          >
            <Icon name="plus" size="md" />
            Add shot
          </div>
        ) : null}
      </div>
    </section>
  );
}
