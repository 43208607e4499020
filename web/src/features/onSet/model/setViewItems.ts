// A shoot day as the set view walks it: its shots and blocks (breaks, moves, other events) in
// order, each with its progress on set. Built from the day's timeline, or from the day's call
// sheet when the timeline is not the source.
import type { DayTimeline, TimelineEvent } from "@/features/schedule/model/dayTimeline";
import { orderShotsForItem } from "@/features/callsheets/model/scheduledShots";
import {
  blockKindOf,
  eventBlockId,
  blockStatusOf,
  canonicalDayShotId,
  onSetBlockType,
  scheduleItemBlockId,
  type BlockStatus,
  type OnSetBlockType,
  type ShotExecutionStatus,
} from "./onSetIds";

export interface ExecutionState {
  id: string;
  shot_id: string;
  shoot_day_id: string;
  execution_status: ShotExecutionStatus;
  started_at: string | null;
  completed_at: string | null;
  on_set_notes: string | null;
}

export interface BlockState {
  block_id: string;
  status: string;
  started_at: string | null;
  completed_at: string | null;
}

/** The fields of a shot-list shot that the set view shows. */
export interface SetViewShotSource {
  id: string;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  angle: string | null;
  movement: string | null;
  camera: string | null;
  lens: string | null;
  duration: string | number | null;
  shotlist_scene_id: string | null;
}

export interface DayShotSource {
  id: string;
  shot_id: string;
  position: number;
  call_time_override: string | null;
}

export interface SetViewShot {
  shoot_day_shot_id: string;
  shot_id: string;
  position: number;
  call_time_override: string | null;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  angle: string | null;
  movement: string | null;
  camera: string | null;
  lens: string | null;
  shotlist_scene_id: string | null;
  duration: string | null;
  scene_name: string | null;
  execution_status: ShotExecutionStatus;
  started_at: string | null;
  completed_at: string | null;
  on_set_notes: string | null;
}

export interface SetViewBlock {
  id: string;
  type: OnSetBlockType;
  originalType: string;
  label: string;
  durationMinutes: number;
  status: BlockStatus;
  startedAt: string | null;
  completedAt: string | null;
}

export type SetViewItem = { type: "shot"; shot: SetViewShot } | { type: "block"; block: SetViewBlock };

/** A call-sheet schedule item as the set view and the live feed read it. */
export interface NormalisedScheduleItem {
  id: string;
  type: "scene" | OnSetBlockType;
  originalType: string;
  label: string;
  durationMinutes: number;
  sceneId: string | null;
  shotId: string | null;
  status: BlockStatus;
  startedAt: string | null;
  completedAt: string | null;
}

const durationText = (override: number | null | undefined, own: string | number | null | undefined): string | null => {
  if (typeof override === "number") return `${override}min`;
  if (own === null || own === undefined || own === "") return null;
  return String(own);
};

/** A shot of the day with its progress; "not_started" without a state row. */
export function setViewShot(
  shot: SetViewShotSource,
  row: DayShotSource | null,
  extras: { position: number; override: number | null; sceneName: string | null; state: ExecutionState | undefined; dayShotId?: string },
): SetViewShot {
  const { state } = extras;
  return {
    shoot_day_shot_id: row?.id ?? extras.dayShotId ?? canonicalDayShotId(shot.id),
    shot_id: shot.id,
    position: row?.position ?? extras.position,
    call_time_override: row?.call_time_override ?? null,
    shot_number: shot.shot_number,
    description: shot.description,
    type: shot.type,
    angle: shot.angle,
    movement: shot.movement,
    camera: shot.camera,
    lens: shot.lens,
    shotlist_scene_id: shot.shotlist_scene_id,
    duration: durationText(extras.override, shot.duration),
    scene_name: extras.sceneName,
    execution_status: state?.execution_status ?? "not_started",
    started_at: state?.started_at ?? null,
    completed_at: state?.completed_at ?? null,
    on_set_notes: state?.on_set_notes ?? null,
  };
}

function blockOf(
  id: string,
  kind: string | null | undefined,
  label: string,
  minutes: number,
  states: ReadonlyMap<string, BlockState>,
): SetViewBlock {
  const state = states.get(id);
  const status = blockStatusOf(state?.status);
  return {
    id,
    type: onSetBlockType(kind),
    originalType: blockKindOf(kind),
    label,
    durationMinutes: minutes,
    status,
    startedAt: status === "not_started" ? null : (state?.started_at ?? null),
    completedAt: status === "completed" ? (state?.completed_at ?? null) : null,
  };
}

const byBlockId = (states: readonly BlockState[]) => new Map(states.map((state) => [state.block_id, state]));
const byShotId = (states: readonly ExecutionState[]) => new Map(states.map((state) => [state.shot_id, state]));

/** The day's items from its timeline: each strip's shots in strip order, each event a block. */
export function itemsFromTimeline<S extends SetViewShotSource, E extends TimelineEvent, Scene extends { name?: string | null }>(
  timeline: DayTimeline<S, E, Scene>,
  dayShots: readonly DayShotSource[],
  executionStates: readonly ExecutionState[],
  blockStates: readonly BlockState[],
): SetViewItem[] {
  const rows = new Map(dayShots.map((row) => [row.shot_id, row]));
  const states = byShotId(executionStates);
  const blocks = byBlockId(blockStates);
  let place = 0;
  return timeline.entries.flatMap((entry): SetViewItem[] => {
    if (entry.kind === "event") {
      return [
        { type: "block", block: blockOf(eventBlockId(entry.event.id), entry.event.kind, entry.event.label, entry.durationMinutes, blocks) },
      ];
    }
    const sceneName = entry.strip.scene?.name ?? null;
    return entry.shots.map((timed) => {
      const position = place++;
      const shot = setViewShot(timed.shot, rows.get(timed.shot.id) ?? null, {
        position,
        override: timed.override,
        sceneName,
        state: states.get(timed.shot.id),
      });
      return { type: "shot", shot };
    });
  });
}

const SCHEDULE_BLOCK_TYPES = new Set(["lunch", "company_move", "custom"]);

// One stored call-sheet schedule item, read leniently, with its block's progress.
function normaliseScheduleItem(raw: unknown, states: ReadonlyMap<string, BlockState>): NormalisedScheduleItem {
  const item = (raw && typeof raw === "object" ? raw : {}) as Record<string, unknown>;
  const stored = typeof item.type === "string" && item.type !== "" ? item.type : "custom";
  const type: NormalisedScheduleItem["type"] =
    stored === "scene" ? "scene" : SCHEDULE_BLOCK_TYPES.has(stored) ? (stored as OnSetBlockType) : "custom";
  const id = scheduleItemBlockId(item.id);
  const label = typeof item.label === "string" && item.label !== "" ? item.label : type === "scene" ? "Scene" : "Block";
  const minutes = typeof item.durationMinutes === "number" && Number.isFinite(item.durationMinutes) ? item.durationMinutes : 0;
  const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);
  const block = type === "scene" ? null : blockOf(id, stored, label, minutes, states);
  return {
    id,
    type,
    originalType: blockKindOf(stored),
    label,
    durationMinutes: minutes,
    sceneId: text(item.sceneId),
    shotId: text(item.shotId),
    status: block?.status ?? "not_started",
    startedAt: block?.startedAt ?? null,
    completedAt: block?.completedAt ?? null,
  };
}

/** A call sheet's stored schedule items, each read leniently, blocks with their progress. */
export function normaliseSchedule(raw: readonly unknown[], blockStates: readonly BlockState[]): NormalisedScheduleItem[] {
  const states = byBlockId(blockStates);
  return raw.map((item) => normaliseScheduleItem(item, states));
}

/**
 * The day's items from its call-sheet schedule: a scene item with a shot brings that shot, a scene
 * item without one brings its scene's shots not yet used (in the schedule's hand-set order for
 * that item, the rest after), every other item is a block. Without schedule items every shot is
 * an item of its own, in list order.
 */
export function itemsFromSchedule(
  shots: readonly SetViewShot[],
  schedule: readonly NormalisedScheduleItem[],
  sceneShotOrder: Readonly<Record<string, readonly string[]>>,
): SetViewItem[] {
  if (schedule.length === 0) return shots.map((shot) => ({ type: "shot", shot }));
  const used = new Set<string>();
  const take = (shot: SetViewShot): SetViewItem => {
    used.add(shot.shot_id);
    return { type: "shot", shot };
  };
  return schedule.flatMap((item): SetViewItem[] => {
    if (item.type !== "scene") {
      const block: SetViewBlock = {
        id: item.id,
        type: item.type,
        originalType: item.originalType,
        label: item.label,
        durationMinutes: item.durationMinutes,
        status: item.status,
        startedAt: item.startedAt,
        completedAt: item.completedAt,
      };
      return [{ type: "block", block }];
    }
    if (item.shotId) {
      const shot = shots.find((candidate) => candidate.shot_id === item.shotId && !used.has(candidate.shot_id));
      return shot ? [take(shot)] : [];
    }
    if (!item.sceneId) return [];
    const ofScene = shots
      .filter((shot) => shot.shotlist_scene_id === item.sceneId && !used.has(shot.shot_id))
      .map((shot) => ({ id: shot.shot_id, shot }));
    return orderShotsForItem(ofScene, item.id, sceneShotOrder).map(({ shot }) => take(shot));
  });
}

export const shotsOf = (items: readonly SetViewItem[]): SetViewShot[] => items.flatMap((item) => (item.type === "shot" ? [item.shot] : []));

/** Each shot item's 1-based place among the day's shots, blocks not counted (0 for a block). */
export function shotPlaces(items: readonly SetViewItem[]): number[] {
  let place = 0;
  return items.map((item) => (item.type === "shot" ? ++place : 0));
}
