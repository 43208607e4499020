// What a live feed's public page reads: the feed as its link validates, and the snapshot of its
// day (the feed, the day's shots and plan, and their progress on set). Both arrive from outside,
// so every field is read defensively.
import type { BlockStatus, ShotExecutionStatus } from "./onSetIds";

export type FeedStatus = "active" | "paused" | "wrapped";

export interface LiveFeed {
  id: string;
  status: FeedStatus;
  shoot_day_id: string;
  project_id: string;
  token?: string;
  started_at?: string | null;
  wrapped_at?: string | null;
  projects?: { title: string | null } | null;
  shoot_days?: { date: string | null; label: string | null } | null;
}

export interface FeedShot {
  id: string;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  angle: string | null;
  movement: string | null;
  camera: string | null;
  lens: string | null;
  duration: string | null;
  shotlist_scene_id: string | null;
  scene_id?: string | null;
  position?: number | null;
}

export interface FeedDayShotRow {
  id: string;
  shot_id: string;
  position: number;
  call_time_override: string | null;
  duration_override: number | null;
}

export interface FeedExecutionState {
  shot_id: string;
  execution_status: ShotExecutionStatus;
  started_at: string | null;
  completed_at: string | null;
}

export interface FeedBlockState {
  block_id: string;
  status: BlockStatus;
  started_at: string | null;
  completed_at: string | null;
}

export interface FeedScheduleItem {
  id?: unknown;
  type?: unknown;
  label?: unknown;
  durationMinutes?: unknown;
  sceneId?: unknown;
  shotId?: unknown;
}

export interface FeedScheduleMeta {
  schedule: FeedScheduleItem[];
  sceneShotOrder: Record<string, string[]>;
  selectedSceneIds: string[];
}

export interface FeedSnapshot {
  feed: LiveFeed;
  general_call_time: string | null;
  shoot_day_shots: FeedDayShotRow[];
  shots: FeedShot[];
  scenes: { id: string; name: string | null; script_scene_id?: string | null }[];
  shoot_day_scenes: { shoot_day_id: string; scene_id: string; order_index: number; duration_override: number | null }[];
  shoot_day_events: { id: string; kind: string; label: string; duration_minutes: number | null; order_index: number }[];
  shot_execution_state: FeedExecutionState[];
  schedule_meta: { draft: FeedScheduleMeta | null; published: FeedScheduleMeta | null };
  schedule_block_state: FeedBlockState[];
}

const isRecord = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object" && !Array.isArray(value);
const listOf = <T>(value: unknown): T[] => (Array.isArray(value) ? (value.filter(isRecord) as T[]) : []);
const FEED_STATUSES: readonly FeedStatus[] = ["active", "paused", "wrapped"];

/** A feed record, or null when the value is not one. */
export function readFeed(value: unknown): LiveFeed | null {
  if (!isRecord(value) || typeof value.id !== "string" || typeof value.shoot_day_id !== "string") return null;
  const status = FEED_STATUSES.includes(value.status as FeedStatus) ? (value.status as FeedStatus) : "active";
  return { ...(value as unknown as LiveFeed), status };
}

function readScheduleMeta(value: unknown): FeedScheduleMeta | null {
  if (!isRecord(value)) return null;
  return {
    schedule: listOf<FeedScheduleItem>(value.schedule),
    sceneShotOrder: isRecord(value.sceneShotOrder) ? (value.sceneShotOrder as Record<string, string[]>) : {},
    selectedSceneIds: Array.isArray(value.selectedSceneIds) ? value.selectedSceneIds.filter((id) => typeof id === "string") : [],
  };
}

/** The snapshot, or the error text it carries instead ("empty_snapshot" when it holds nothing). */
export function readSnapshot(value: unknown): FeedSnapshot | { error: string } {
  if (!isRecord(value)) return { error: "empty_snapshot" };
  if (typeof value.error === "string" && value.error) return { error: value.error };
  const feed = readFeed(value.feed);
  if (!feed) return { error: "empty_snapshot" };
  const meta = isRecord(value.schedule_meta) ? value.schedule_meta : {};
  return {
    feed,
    general_call_time: typeof value.general_call_time === "string" ? value.general_call_time : null,
    shoot_day_shots: listOf(value.shoot_day_shots),
    shots: listOf(value.shots),
    scenes: listOf(value.scenes),
    shoot_day_scenes: listOf(value.shoot_day_scenes),
    shoot_day_events: listOf(value.shoot_day_events),
    shot_execution_state: listOf(value.shot_execution_state),
    schedule_meta: { draft: readScheduleMeta(meta.draft), published: readScheduleMeta(meta.published) },
    schedule_block_state: listOf(value.schedule_block_state),
  };
}
