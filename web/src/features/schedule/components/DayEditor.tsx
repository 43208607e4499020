// The stripboard's centre: one shoot day as a timeline of scene strips and blocks, each with the
// times `resolveDayTimeline` gives it, ordered by drag and drop.
import {
  closestCenter,
  DndContext,
  DragOverlay,
  KeyboardSensor,
  PointerSensor,
  useSensor,
  useSensors,
  type CollisionDetection,
  type DragEndEvent,
  type DragStartEvent,
} from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { useMemo, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { formatPageEighths, sumPageEighths } from "@/features/shotlist/model/pageEighths";
import { useTimeFormatter } from "@/lib/time/TimeFormatScope";

import type { EventRow, TimelineItem } from "../model/dayAssignments";
import type { DayTimeline } from "../model/dayTimeline";
import { formatScheduleDuration } from "../model/scheduleTiming";
import type { SceneCoverage } from "../model/shotCoverage";
import { shotsAfterDrop, timelineAfterDrop } from "../model/timelineDrag";
import { AddScenePopover } from "./AddScenePopover";
import { DayBlockRow, eventDragId } from "./DayBlockRow";
import { type ShotRowActions } from "./DayShotRow";
import { DayStripRow, stripDragId, stripSceneName } from "./DayStripRow";
import type { MoveTarget } from "./EntryActionsMenu";
import { useBlockPresets } from "../data/useBlockPresets";
import { presetFieldsOf, type BlockRequest } from "../model/blockPresets";
import { BlockDialog, type EditedBlock } from "./BlockDialog";
import { QuickBlocksMenu } from "./QuickBlocksMenu";

export interface DayEditorActions {
  addScene(sceneId: string): void;
  addMissing(sceneId: string): void;
  removeScene(sceneId: string): void;
  moveScene(sceneId: string, toDayId: string): void;
  shot: ShotRowActions;
  reorderShots(sceneId: string, orderedShotIds: string[]): Promise<unknown>;
  createBlock(block: BlockRequest): Promise<unknown>;
  /** Rejects when the write fails, so the block dialog stays open with what was typed. */
  saveBlock(block: BlockRequest, eventId: string | null): Promise<unknown>;
  deleteBlock(event: EventRow): Promise<unknown>;
  reorderTimeline(orderedItems: TimelineItem[]): Promise<unknown>;
}

type DragData = { kind: "strip" | "event" | "shot"; sceneId?: string; shotId?: string; name?: string };

const itemOf = (data: DragData | undefined, id: string): TimelineItem | null => {
  if (data?.kind === "strip" && data.sceneId) return { kind: "scene", id: data.sceneId };
  if (data?.kind === "event") return { kind: "event", id: id.slice("event:".length) };
  return null;
};

// A dragged shot only meets shots of its own strip; a strip or block only meets strips and blocks.
const candidateCollision: CollisionDetection = (args) => {
  const active = args.active.data.current as DragData | undefined;
  const droppableContainers = args.droppableContainers.filter((container) => {
    const data = container.data.current as DragData | undefined;
    if (active?.kind === "shot") return data?.kind === "shot" && data.sceneId === active.sceneId;
    return data?.kind === "strip" || data?.kind === "event";
  });
  return closestCenter({ ...args, droppableContainers });
};

// The sensors' options stay the same objects from one drawing to the next: new ones would give
// every sortable row new drag listeners, so each change would draw every row again.
const POINTER = { activationConstraint: { distance: 5 } };
const KEYBOARD = { coordinateGetter: sortableKeyboardCoordinates };

export function DayEditor(props: {
  projectId: string;
  dayId: string;
  timeline: DayTimeline<Shot, EventRow, Scene>;
  scenes: readonly Scene[];
  scenesSettled: boolean;
  canEdit: boolean;
  coverage: ReadonlyMap<string, SceneCoverage>;
  targets: readonly MoveTarget[];
  actions: DayEditorActions;
}) {
  const { timeline, dayId, actions } = props;
  const formatTime = useTimeFormatter();
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const [dragging, setDragging] = useState<DragData | null>(null);
  const [dialog, setDialog] = useState<{ block: EditedBlock | null } | null>(null);
  const { presets, createPreset, updatePreset, deletePreset } = useBlockPresets();
  const sensors = useSensors(useSensor(PointerSensor, POINTER), useSensor(KeyboardSensor, KEYBOARD));
  const order = useMemo(
    () =>
      timeline.entries.map((entry): TimelineItem =>
        entry.kind === "strip" ? { kind: "scene", id: entry.sceneId } : { kind: "event", id: entry.event.id },
      ),
    [timeline.entries],
  );
  const strips = timeline.entries.flatMap((entry) => (entry.kind === "strip" ? [entry] : []));
  const onDaySceneIds = useMemo(() => new Set(strips.map((strip) => strip.sceneId)), [strips]);
  const shotCount = strips.reduce((sum, strip) => sum + strip.shots.length, 0);
  const pages = sumPageEighths(strips.map((strip) => strip.strip.scene?.page_eighths));
  const shootMinutes = strips.reduce((sum, strip) => sum + strip.durationMinutes, 0);

  const onDragEnd = (event: DragEndEvent) => {
    setDragging(null);
    const active = event.active.data.current as DragData | undefined;
    const over = event.over?.data.current as DragData | undefined;
    if (!active || !over || !event.over) return;
    if (active.kind === "shot" && over.kind === "shot" && active.sceneId === over.sceneId && active.sceneId) {
      const strip = strips.find((entry) => entry.sceneId === active.sceneId);
      const next =
        strip &&
        shotsAfterDrop(
          strip.shots.map((timed) => timed.shot.id),
          active.shotId ?? "",
          over.shotId ?? "",
        );
      if (next) void actions.reorderShots(active.sceneId, next);
      return;
    }
    const from = itemOf(active, String(event.active.id));
    const to = itemOf(over, String(event.over.id));
    const next = from && to && timelineAfterDrop(order, from, to);
    if (next) void actions.reorderTimeline(next);
  };

  const shotActions = props.actions.shot;
  return (
    <div className="mx-auto flex w-full max-w-3xl flex-col gap-2 p-4" data-testid="day-editor" data-day-id={dayId}>
      <DndContext
        sensors={props.canEdit ? sensors : undefined}
        collisionDetection={candidateCollision}
        onDragStart={(event: DragStartEvent) => setDragging((event.active.data.current as DragData) ?? null)}
        onDragCancel={() => setDragging(null)}
        onDragEnd={onDragEnd}
      >
        <SortableContext
          items={timeline.entries.map((entry) =>
            entry.kind === "strip" ? stripDragId(dayId, entry.sceneId) : eventDragId(entry.event.id),
          )}
          strategy={verticalListSortingStrategy}
        >
          {timeline.entries.map((entry) =>
            entry.kind === "strip" ? (
              <DayStripRow
                key={entry.key}
                dayId={dayId}
                entry={entry}
                coverage={props.coverage.get(entry.sceneId)}
                canEdit={props.canEdit}
                expanded={expanded.has(entry.sceneId)}
                targets={props.targets}
                shotActions={shotActions}
                onToggle={() =>
                  setExpanded((current) => {
                    const next = new Set(current);
                    if (!next.delete(entry.sceneId)) next.add(entry.sceneId);
                    return next;
                  })
                }
                onRemove={() => actions.removeScene(entry.sceneId)}
                onMove={(to) => actions.moveScene(entry.sceneId, to)}
                onAddMissing={() => actions.addMissing(entry.sceneId)}
              />
            ) : (
              <DayBlockRow
                key={entry.key}
                dayId={dayId}
                entry={entry}
                canEdit={props.canEdit}
                onEdit={(row) =>
                  setDialog({
                    block: {
                      eventId: row.id,
                      kind: row.kind,
                      label: row.label,
                      durationMinutes: row.duration_minutes ?? 0,
                      iconId: row.icon_id,
                      color: row.color,
                    },
                  })
                }
                onDelete={(row) => void actions.deleteBlock(row)}
              />
            ),
          )}
        </SortableContext>
        <DragOverlay dropAnimation={null}>
          {dragging?.kind === "strip" && (
            <span className="rounded-md bg-card px-3 py-1 text-sm shadow">{dragging.name ?? stripSceneName(undefined)}</span>
          )}
          {dragging?.kind === "event" && (
            <span className="rounded-md border border-dashed border-border bg-card px-3 py-1 text-sm shadow">{dragging.name}</span>
          )}
        </DragOverlay>
      </DndContext>
      {timeline.entries.length === 0 && (
        <div className="flex flex-col items-center gap-1 rounded-md border border-dashed border-border p-6 text-center text-sm">
          <Icon name="calendar-plus" />
          <p className="font-medium">No scenes on this day</p>
          <p className="text-xs text-muted-foreground">
            {props.canEdit ? "Use “Add scene” below to start building it." : "Nothing has been scheduled here yet."}
          </p>
        </div>
      )}
      {props.canEdit && (
        <div className="flex gap-2">
          <AddScenePopover
            projectId={props.projectId}
            scenes={props.scenes}
            scenesSettled={props.scenesSettled}
            onDaySceneIds={onDaySceneIds}
            onPick={actions.addScene}
          />
          <QuickBlocksMenu
            onPick={(block) => void actions.createBlock(block)}
            userPresets={presets}
            onDeleteUserPreset={(id) => void deletePreset(id)}
            onCreateCustom={() => setDialog({ block: null })}
          />
        </div>
      )}
      {props.canEdit && (
        <BlockDialog
          open={dialog !== null}
          onOpenChange={(open) => {
            if (!open) setDialog(null);
          }}
          initial={dialog?.block ?? null}
          onSave={actions.saveBlock}
          onSavePreset={(block) => createPreset(presetFieldsOf(block))}
          userPresets={presets}
          onUpdatePreset={updatePreset}
        />
      )}
      {timeline.entries.length > 0 && (
        <>
          <div className="flex items-center gap-2 rounded-md bg-muted px-3 py-2 text-sm">
            <Icon name="flag" size="sm" />
            <span className="flex-1">Estimated wrap</span>
            <span className="font-medium tabular-nums" data-testid="day-wrap-time">
              {formatTime(timeline.wrapTime)}
            </span>
          </div>
          <div className="flex gap-3 px-1 text-xs text-muted-foreground" data-testid="day-totals">
            <span>{`${shotCount} ${shotCount === 1 ? "shot" : "shots"}`}</span>
            {pages > 0 && <span>{formatPageEighths(pages)} pp</span>}
            <span>{`${formatScheduleDuration(shootMinutes)} of shoot`}</span>
          </div>
        </>
      )}
    </div>
  );
}
