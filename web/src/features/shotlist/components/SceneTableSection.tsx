// One scene on the configurable table: its header with the scene's name and actions, the column headers,
// its shots and the trailing row that adds a shot.
import { useMemo, type ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";

import type { Scene, Shot } from "../data/shotlistRows";
import { sceneHeaderGradient } from "../model/sceneTones";
import { ADD_ROW_HEIGHT } from "../model/tableDefinition";
import type { TableGeometry } from "../model/tableGeometry";
import { InlineTextCell } from "./table/InlineTextCell";
import type { RowServices } from "./table/rowServices";
import { ShotTableRowView } from "./table/ShotTableRowView";
import { SceneShotList } from "./dnd/SceneShotList";
import { useSelectedCount } from "./selection/shotSelectionStore";
import { SceneChips } from "./scene/SceneChips";
import { SceneEditButtons } from "./scene/SceneEditButtons";
import { useSectionCollapse } from "./scene/useSectionCollapse";
import { TABLE_ICON_BUTTON_CLASS, TableFrame, TableSectionHeader } from "./table/TableGrid";

export function SceneTableSection({
  scene,
  title,
  shots,
  geometry,
  header,
  services,
  onSelect,
  onToggleScene,
  dragHandle,
  onAddShot,
  onRename,
  onDuplicate,
  onEdit,
  onAskDelete,
  collapseAll = false,
}: {
  scene: Scene | null;
  title: string;
  shots: readonly Shot[];
  geometry: TableGeometry;
  header: ReactNode;
  services: RowServices;
  onSelect: (shotId: string, selected: boolean) => void;
  onToggleScene?: () => void;
  dragHandle?: ReactNode;
  onAddShot: () => void;
  onRename?: (name: string) => void;
  onDuplicate?: () => void;
  onEdit?: () => void;
  onAskDelete?: () => void;
  collapseAll?: boolean;
}) {
  const { collapsed, toggle } = useSectionCollapse(collapseAll);
  const bodyId = `scene-table-${scene?.id ?? "unassigned"}-body`;
  const shotIds = useMemo(() => shots.map((shot) => shot.id), [shots]);
  const selectedCount = useSelectedCount(shotIds);
  const count = `${shots.length} ${shots.length === 1 ? "shot" : "shots"}`;
  return (
    <section aria-label={title} data-scene-id={scene?.id} className="scene-container mb-6">
      <TableFrame totalWidth={geometry.totalWidth}>
        <TableSectionHeader
          testId={scene ? `scene-header-${scene.id}` : "scene-header-unassigned"}
          collapsed={collapsed}
          background={scene ? sceneHeaderGradient(scene.setting, scene.time_of_day) : undefined}
          title={
            <>
              {dragHandle}
              {onToggleScene && services.canEdit && shots.length > 0 ? (
                <input
                  type="checkbox"
                  aria-label="Select all shots in this scene"
                  className="size-4 accent-primary"
                  checked={selectedCount === shots.length}
                  ref={(box) => {
                    if (box) box.indeterminate = selectedCount > 0 && selectedCount < shots.length;
                  }}
                  onChange={onToggleScene}
                />
              ) : null}
              {scene && onRename && services.canEdit ? (
                <span className="min-w-40 font-semibold">
                  <InlineTextCell value={scene.name} label="Scene name" placeholder="Scene name" onSave={onRename} />
                </span>
              ) : (
                <span className="font-semibold">{title}</span>
              )}
              <SceneChips scene={scene} />
              <span className="text-xs text-muted-foreground">{count}</span>
            </>
          }
          trailing={
            <>
              <button
                type="button"
                aria-label={collapsed ? "Expand scene" : "Collapse scene"}
                aria-expanded={!collapsed}
                aria-controls={bodyId}
                onClick={toggle}
                className={TABLE_ICON_BUTTON_CLASS}
              >
                <Icon name={collapsed ? "chevron-right" : "chevron-down"} size="md" />
              </button>
              {services.canEdit ? (
                <>
                  <button type="button" aria-label={`Add shot to ${title}`} onClick={onAddShot} className={TABLE_ICON_BUTTON_CLASS}>
                    <Icon name="plus" size="md" />
                  </button>
                  <SceneEditButtons onEdit={onEdit} onDuplicate={onDuplicate} onAskDelete={onAskDelete} deleteLabel={`Delete ${title}`} />
                </>
              ) : null}
            </>
          }
        />
        <div id={bodyId} role="table" aria-label={`${title} shots`} hidden={collapsed}>
          {header}
          <SceneShotList scene={scene} shots={shots} canEdit={services.canEdit}>
            {(shot, handle) => (
              <ShotTableRowView shot={shot} geometry={geometry} onSelect={onSelect} services={services} dragHandle={handle} />
            )}
          </SceneShotList>
        </div>
        {services.canEdit && !collapsed ? (
          <button
            type="button"
            onClick={onAddShot}
            className="sticky left-0 flex w-full items-center gap-2 rounded-b-xl px-4 text-sm text-muted-foreground hover:bg-muted"
            style={{ height: ADD_ROW_HEIGHT, width: "var(--redesign-frame-w, 100%)" }}
          >
            <Icon name="plus" size="md" />
            Add shot
          </button>
        ) : null}
      </TableFrame>
    </section>
  );
}
