// The stripboard: the day rail on the left, the selected day's editor in the centre, both wired to
// the schedule's data operations.
import { useDeferredValue, useEffect, useLayoutEffect, useMemo } from "react";
import { toast } from "sonner";

import { usePageDrawers } from "@/components/frame/PageDrawers";
import { BoardSkeleton } from "@/components/primitives/skeletons/BoardSkeleton";
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";
import { ProjectTimeFormatScope } from "@/lib/time/TimeFormatScope";

import { DayEditor, type DayEditorActions } from "../components/DayEditor";
import { DayRail, type RailDay } from "../components/DayRail";
import { RosterPanel } from "../components/roster/RosterPanel";
import { useDayShotMutations } from "../data/useDayShotMutations";
import { useShootDayAssignments } from "../data/useShootDayAssignments";
import { useShootDayCast, useShootDayCrew } from "../data/useShootDayCalls";
import { useShootDayEventMutations, useShootDayEvents } from "../data/useShootDayEvents";
import { useShootDayLocations } from "../data/useShootDayLocations";
import { unscheduledSceneShots, type DayShotRow } from "../model/dayAssignments";
import { resolveDayTimeline } from "../model/dayTimeline";
import { firstLocationCoords } from "../model/dayWeather";
import type { ShootDay } from "../model/shootDays";
import { computeDayShotCoverage } from "../model/shotCoverage";
import { dayReadiness, dayShootMinutes, dayShotCount } from "../model/stripboardDays";
import { useSelectedDay } from "./useSelectedDay";

export const RAIL_DRAWER_ID = "schedule-rail";
export const ROSTER_DRAWER_ID = "schedule-roster";

export interface StripboardProps {
  projectId: string;
  canEdit: boolean;
  days: readonly (ShootDay & { shots: Shot[] })[];
  scenes: readonly Scene[];
  scenesSettled: boolean;
  /** The scenes are still loading: the rail shows, the day's editor and roster wait. */
  loading: boolean;
  shots: readonly Shot[];
  assignments: readonly DayShotRow[];
  updateDay(dayId: string, updates: Record<string, string | null>): void;
  confirmDelete(dayId: string): void;
}

const EVERY_SHOT_PLACED = "Every shot in this scene is already scheduled. Move a shot here, or remove it from its current day first.";

export function Stripboard(props: StripboardProps) {
  const { projectId, days, scenes, shots, assignments } = props;
  const {
    stripsByDay,
    isLoading: stripsLoading,
    addSceneToDay,
    removeSceneFromDay,
    moveSceneToDay,
    moveShotToDay,
    copyShotToDay,
    removeShotFromDay,
  } = useShootDayAssignments(projectId, scenes, shots);
  const { reorderShotsInScene, updateShotDurationOverride } = useDayShotMutations(projectId);
  const { eventsByDay } = useShootDayEvents(projectId);
  const { createEvent, updateEvent, deleteEvent, reorderTimeline } = useShootDayEventMutations(projectId);
  const { castByDay } = useShootDayCast(projectId);
  const { crewByDay } = useShootDayCrew(projectId);
  const { locationsByDay } = useShootDayLocations(projectId);
  const [selectedId, select] = useSelectedDay(days, true);
  // The rail draws first; the day's editor and roster, the heavy parts, draw in the render after
  // it, which gives way to the browser. A day picked later stays on screen until the next is drawn.
  const shownId = useDeferredValue(selectedId, null);
  const pending = props.loading || stripsLoading || (shownId !== selectedId && shownId === null);

  const railDays: RailDay[] = useMemo(
    () =>
      days.map((day) => {
        const strips = stripsByDay[day.id] ?? [];
        const dayRows = assignments.filter((row) => row.shoot_day_id === day.id);
        const roster = (castByDay[day.id]?.length ?? 0) + (crewByDay[day.id]?.length ?? 0) + (locationsByDay[day.id]?.length ?? 0);
        return {
          ...day,
          readiness: dayReadiness({ strips: strips.length, generalCall: day.general_call_time, rosterEntries: roster }),
          shotCount: dayShotCount(strips, day.shots),
          shootMinutes: dayShootMinutes({ strips, dayShots: day.shots, dayRows }),
          weatherCoords: firstLocationCoords(locationsByDay[day.id] ?? []),
        };
      }),
    [assignments, castByDay, crewByDay, days, locationsByDay, stripsByDay],
  );

  const { setDrawers } = usePageDrawers();
  const { updateDay, confirmDelete } = props;
  const rail = useMemo(
    // The drawer draws outside the page, so it takes the project's time format along. Without
    // the strips every day would read as empty, so the rail waits for them.
    () =>
      stripsLoading ? null : (
        <ProjectTimeFormatScope projectId={projectId}>
          <DayRail
            projectId={projectId}
            days={railDays}
            selectedDayId={selectedId}
            canEdit={props.canEdit}
            onSelect={select}
            onSaveDay={updateDay}
            onDeleteDay={confirmDelete}
          />
        </ProjectTimeFormatScope>
      ),
    [confirmDelete, projectId, props.canEdit, railDays, select, selectedId, stripsLoading, updateDay],
  );
  // Registered before the first paint, so the rail comes with the page's first frame.
  useLayoutEffect(() => {
    setDrawers((current) => ({
      ...current,
      left: {
        id: RAIL_DRAWER_ID,
        toggleLabel: "Shoot days",
        defaultOpen: true,
        hideEdgeToggle: true,
        resizable: true,
        defaultWidth: 268,
        minWidth: 240,
        maxWidth: 360,
        content: rail,
      },
    }));
  }, [rail, setDrawers]);
  useEffect(() => () => setDrawers((current) => ({ ...current, left: undefined, right: undefined })), [setDrawers]);

  const day = days.find((candidate) => candidate.id === shownId) ?? null;
  const dayRows = useMemo(() => assignments.filter((row) => row.shoot_day_id === shownId), [assignments, shownId]);
  const timeline = useMemo(
    () =>
      day
        ? resolveDayTimeline({
            dayCallTime: day.general_call_time,
            strips: stripsByDay[day.id] ?? [],
            events: eventsByDay[day.id] ?? [],
            dayShots: day.shots,
            assignments: dayRows,
          })
        : null,
    [day, dayRows, eventsByDay, stripsByDay],
  );
  const rosterDay = useMemo(
    () =>
      day
        ? { id: day.id, dayNumber: day.dayNumber, label: day.label ?? null, date: day.date, general_call_time: day.general_call_time }
        : null,
    [day],
  );
  const roster = useMemo(
    () =>
      pending ? null : (
        <ProjectTimeFormatScope projectId={projectId}>
          <RosterPanel projectId={projectId} day={rosterDay} timeline={timeline} canEdit={props.canEdit} />
        </ProjectTimeFormatScope>
      ),
    [pending, projectId, props.canEdit, rosterDay, timeline],
  );
  useLayoutEffect(() => {
    setDrawers((current) => ({
      ...current,
      right: {
        id: ROSTER_DRAWER_ID,
        toggleLabel: "Roster",
        defaultOpen: true,
        hideEdgeToggle: true,
        resizable: true,
        defaultWidth: 340,
        minWidth: 280,
        maxWidth: 480,
        content: roster,
      },
    }));
  }, [roster, setDrawers]);
  const coverage = useMemo(() => {
    if (!shownId) return new Map();
    const splits = computeDayShotCoverage({
      targetDayId: shownId,
      shots,
      assignments,
      days: days.map((entry) => ({ id: entry.id, label: entry.label, dayNumber: entry.dayNumber })),
    });
    return new Map(splits.map((split) => [split.sceneId, split]));
  }, [assignments, days, shownId, shots]);

  if (pending) return <BoardSkeleton />;
  if (!day || !timeline) {
    return (
      <div className="flex h-full flex-col items-center justify-center gap-1 p-8 text-center">
        <p className="font-medium">No shoot day selected</p>
        <p className="text-sm text-muted-foreground">Pick a day from the left rail, or add your first shoot day to start scheduling.</p>
      </div>
    );
  }

  const dayId = day.id;
  const actions: DayEditorActions = {
    addScene: (sceneId) => {
      const sceneShots = shots.filter((shot) => shot.shotlist_scene_id === sceneId);
      if (sceneShots.length > 0 && unscheduledSceneShots({ sceneId, shots, assignments }).length === 0) {
        toast.info(EVERY_SHOT_PLACED);
        return;
      }
      addSceneToDay.mutate({ sceneId, dayId });
    },
    addMissing: (sceneId) => addSceneToDay.mutate({ sceneId, dayId }),
    removeScene: (sceneId) => removeSceneFromDay.mutate({ sceneId, dayId }),
    moveScene: (sceneId, toDayId) =>
      moveSceneToDay.mutate({
        sceneId,
        fromDayId: dayId,
        toDayId,
        toIndex: (stripsByDay[toDayId]?.length ?? 0) + (eventsByDay[toDayId]?.length ?? 0),
      }),
    shot: {
      onRemove: (shotId) => removeShotFromDay.mutate({ dayId, shotId }),
      onMove: (shotId, toDayId) => moveShotToDay.mutate({ shotId, fromDayId: dayId, toDayId }),
      onCopy: (shotId, toDayId) => copyShotToDay.mutate({ shotId, toDayId }),
      onDuration: (shotId, durationMinutes) => updateShotDurationOverride.mutate({ dayId, shotId, durationMinutes }),
    },
    reorderShots: (sceneId, orderedShotIds) => reorderShotsInScene.mutateAsync({ dayId, sceneId, orderedShotIds }).catch(() => null),
    createBlock: (block) => createEvent.mutateAsync({ shootDayId: dayId, ...block }).catch(() => null),
    saveBlock: (block, eventId) =>
      eventId
        ? updateEvent.mutateAsync({
            eventId,
            label: block.label,
            durationMinutes: block.durationMinutes,
            color: block.color,
            iconId: block.iconId,
          })
        : createEvent.mutateAsync({ shootDayId: dayId, ...block }),
    deleteBlock: (event) => {
      // Deleting asks nothing, so the toast offers the block back at its place in the day.
      const position = timeline.entries.findIndex((entry) => entry.kind === "event" && entry.event.id === event.id);
      const restore = () =>
        createEvent.mutate({
          shootDayId: dayId,
          kind: event.kind,
          label: event.label,
          durationMinutes: event.duration_minutes,
          notes: event.notes,
          color: event.color,
          iconId: event.icon_id,
          position: Math.max(0, position),
        });
      return deleteEvent
        .mutateAsync({ eventId: event.id })
        .then(() => toast(`${event.label} deleted`, { action: { label: "Undo", onClick: restore } }))
        .catch(() => null);
    },
    reorderTimeline: (orderedItems) => reorderTimeline.mutateAsync({ shootDayId: dayId, orderedItems }).catch(() => null),
  };
  return (
    <div className="h-full overflow-y-auto">
      <DayEditor
        key={dayId}
        projectId={projectId}
        dayId={dayId}
        timeline={timeline}
        scenes={scenes}
        scenesSettled={props.scenesSettled}
        canEdit={props.canEdit}
        coverage={coverage}
        targets={days.map((entry) => ({ id: entry.id, dayNumber: entry.dayNumber, label: entry.label }))}
        actions={actions}
      />
    </div>
  );
}
