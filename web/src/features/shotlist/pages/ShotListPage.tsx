// The project's shot list on /project/:id/shotlist: its scenes, each with its shots on the
// configurable table, the column chooser, custom fields and the versions panel.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import { useParams } from "react-router-dom";

import { usePaneActive } from "@/components/frame/activePane";
import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { TableViewSkeleton, SHOTLIST_SKELETON } from "@/components/primitives/skeletons";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useProjectCast, type CastMember } from "@/features/people/data/useProjectCast";
import { ConfirmDialog, type ConfirmQuestion } from "@/features/workspaces/components/ConfirmDialog";
import { useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { ManageFieldsDialog } from "../components/table/ManageFieldsDialog";
import { ColumnSettingsPopover } from "../components/table/ColumnSettingsPopover";
import { TableHeaderRow } from "../components/table/TableHeaderRow";
import { ManageFieldValuesDialog } from "../components/ManageFieldValuesDialog";
import { SceneSection } from "../components/SceneSection";
import { ShotListToolbar } from "../components/ShotListToolbar";
import { useShotlistShareRegistration } from "../components/share/useShotlistShareRegistration";
import { VersionsPanel } from "../components/versions/VersionsPanel";
import { UNASSIGNED, type Shot } from "../data/shotlistRows";
import { useCustomFields } from "../data/useCustomFields";
import { useFieldValueChanges } from "../data/useFieldValueChanges";
import { useRenumberShots } from "../data/useRenumberShots";
import { useSavedShotFieldOptions } from "../data/useSavedShotFieldOptions";
import { useScenes } from "../data/useScenes";
import { useShotlistAccess } from "../data/useShotlistAccess";
import { useShotlistShots } from "../data/useShotlistShots";
import { useShotlistVersion } from "../data/useShotlistVersion";
import { customColumnKey } from "../model/customFields";
import { nextShotNumber } from "../model/shotNumbering";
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
  const { scenes, addScene, deleteScene, updateScene, isLoading: scenesLoading } = useScenes(projectId);
  const shots = useShotlistShots(projectId, versionId);
  const { fields, addField, archiveField } = useCustomFields(projectId);
  const { deleteCast } = useProjectCast(projectId);
  const viewport = useViewportWidth();
  const table = useShotListTable(projectId, fields, viewport.width);
  const [question, setQuestion] = useState<ConfirmQuestion | null>(null);
  const [selected, setSelected] = useState<ReadonlySet<string>>(new Set());
  const [versionsOpen, setVersionsOpen] = useState(false);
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
  const services = useRowServices({ projectId, canEdit, shots, fields, askDeleteShot, askRemoveCast, manageValues });
  const saved = useSavedShotFieldOptions();
  const valueChanges = useFieldValueChanges(projectId, versionId);
  useShotlistShareRegistration(projectId, versionId, scenes, canEdit);
  const renumber = useRenumberShots(projectId, versionId);
  const onSelect = useCallback((shotId: string, on: boolean) => {
    setSelected((current) => {
      const next = new Set(current);
      if (on) next.add(shotId);
      else next.delete(shotId);
      return next;
    });
  }, []);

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
  const addNextScene = () => {
    if (canEdit) addScene.mutate({ name: `SCENE ${scenes.length + 1}` });
  };
  // A new shot from the keyboard or the menu goes to the end of the last scene.
  const addShotAtEnd = () => {
    const last = scenes.at(-1);
    if (canEdit && last && versionId) addShotTo(last.id);
  };
  const paneActive = usePaneActive();
  useShortcuts("shotlist", (action) => {
    if (action === "new-scene") addNextScene();
    else if (action === "new-shot") addShotAtEnd();
  });
  useMenuAction("new-scene", addNextScene, paneActive);
  useMenuAction("new-shot", addShotAtEnd, paneActive);

  const header = (
    <TableHeaderRow
      definition={SHOT_TABLE_DEFINITION}
      geometry={table.geometry}
      widths={table.layout.columnWidths}
      labelFor={table.labelFor}
      handlers={table.handlers}
      onDeleteColumn={canEdit ? (key) => archiveField.mutate(key.slice(3)) : undefined}
      chooser={
        <ColumnSettingsPopover
          columns={table.chooserColumns}
          isVisible={(key) => table.layout.visibleColumns.includes(key)}
          onToggle={table.handlers.onToggleColumn}
          onReorder={table.handlers.onReorderColumns}
          onAddField={canEdit ? () => setFieldsOpen(true) : undefined}
          onReset={table.handlers.onResetLayout}
        />
      }
    />
  );
  const unassigned = shots.shotsByScene[UNASSIGNED] ?? [];
  const loading = accessLoading || scenesLoading || version.isLoading || shots.isLoading || !table.isLoaded;

  return (
    <div data-testid="shotlist-page" className="flex h-full min-h-0 flex-col">
      <ShotListToolbar
        canEdit={canEdit}
        numberingStyle={numberingStyle}
        onChangeStyle={(style) => void renumber.changeStyle(style)}
        onCleanIds={() => void renumber.cleanIds()}
        onOpenVersions={() => setVersionsOpen(true)}
        onAddScene={addNextScene}
        addingScene={addScene.isPending}
      />
      <div
        ref={viewport.ref}
        className="min-h-0 flex-1 overflow-auto px-6 pb-14"
        style={{ ["--redesign-frame-w" as string]: `${Math.max(0, viewport.width - 50)}px` }}
      >
        {loading ? (
          <TableViewSkeleton {...SHOTLIST_SKELETON} />
        ) : scenes.length === 0 && unassigned.length === 0 ? (
          <div className="mx-auto mt-16 max-w-md text-center">
            <p className="font-medium">No scenes yet</p>
            <p className="mt-1 text-sm text-muted-foreground">
              {canEdit ? "Add a scene to start planning its shots." : "Scenes appear here once an editor adds them."}
            </p>
          </div>
        ) : (
          <>
            {scenes.map((scene) => (
              <SceneSection
                key={scene.id}
                scene={scene}
                title={scene.name || "Untitled scene"}
                shots={shots.shotsByScene[scene.id] ?? []}
                geometry={table.geometry}
                header={header}
                services={services}
                selected={selected}
                onSelect={onSelect}
                onAddShot={() => addShotTo(scene.id)}
                onRename={(name) => updateScene.mutate({ id: scene.id, updates: { name } })}
                onAskDelete={() =>
                  setQuestion({
                    title: `Delete ${scene.name || "this scene"}?`,
                    text: "Its shots stay in the shot list under Unassigned.",
                    cancelLabel: "Cancel",
                    confirmLabel: "Delete",
                    onConfirm: () => deleteScene.mutate(scene.id),
                  })
                }
              />
            ))}
            {unassigned.length > 0 ? (
              <SceneSection
                scene={null}
                title="Unassigned"
                shots={unassigned}
                geometry={table.geometry}
                header={header}
                services={services}
                selected={selected}
                onSelect={onSelect}
                onAddShot={() => addShotTo(null)}
              />
            ) : null}
          </>
        )}
      </div>
      {versionsOpen ? <VersionsPanel projectId={projectId} versionId={versionId} onClose={() => setVersionsOpen(false)} /> : null}
      <ManageFieldsDialog
        open={fieldsOpen}
        onOpenChange={setFieldsOpen}
        fields={fields}
        onAddField={(field) =>
          addField.mutate(field, {
            onSuccess: (row) => table.handlers.onToggleColumn(customColumnKey(row.id)),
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
      <ConfirmDialog question={question} onClose={() => setQuestion(null)} />
    </div>
  );
}

export default function ShotList() {
  const { id: projectId } = useParams<{ id: string }>();
  if (!projectId) return <p className="p-6 text-sm text-muted-foreground">No project selected</p>;
  return <ShotListPage projectId={projectId} />;
}
