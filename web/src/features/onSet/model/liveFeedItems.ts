// A live feed's day as the set view walks it, built from the feed's snapshot: from the day's
// timeline when the day has one, else from its call sheet's schedule; each item with its
// progress on set.
import { getScheduledShots } from "@/features/callsheets/model/scheduledShots";
import { defaultCallsheetMeta } from "@/features/callsheets/model/callsheetMeta";
import { resolveDayTimeline } from "@/features/schedule/model/dayTimeline";

import type { FeedScheduleMeta, FeedShot, FeedSnapshot } from "./liveFeedSnapshot";
import { callsheetDayShotId } from "./onSetIds";
import {
  itemsFromSchedule,
  itemsFromTimeline,
  normaliseSchedule,
  setViewShot,
  shotsOf,
  type ExecutionState,
  type SetViewItem,
  type SetViewShot,
} from "./setViewItems";

/** The call-sheet schedule the feed follows: the draft's when it has one, else the published one. */
export function feedScheduleMeta(snapshot: Pick<FeedSnapshot, "schedule_meta">): FeedScheduleMeta | null {
  const { draft, published } = snapshot.schedule_meta;
  if (draft && draft.schedule.length > 0) return draft;
  return published && published.schedule.length > 0 ? published : null;
}

// The page never shows on-set notes, and the snapshot does not carry them.
const executionStates = (snapshot: FeedSnapshot): ExecutionState[] =>
  snapshot.shot_execution_state.map((row) => ({ id: "", shoot_day_id: snapshot.feed.shoot_day_id, on_set_notes: null, ...row }));

/** The day's shots: its scheduled rows by position, else the call sheet's selection of shots. */
export function deriveShootDayData(snapshot: FeedSnapshot): SetViewShot[] {
  const byId = new Map(snapshot.shots.map((shot) => [shot.id, shot]));
  const states = new Map(executionStates(snapshot).map((state) => [state.shot_id, state]));
  const sceneNames = new Map(snapshot.scenes.map((scene) => [scene.id, scene.name]));
  const sceneName = (shot: FeedShot) => sceneNames.get(shot.shotlist_scene_id ?? "") ?? null;
  if (snapshot.shoot_day_shots.length > 0) {
    return [...snapshot.shoot_day_shots]
      .sort((a, b) => a.position - b.position)
      .flatMap((row) => {
        const shot = byId.get(row.shot_id);
        if (!shot) return [];
        const extras = { position: row.position, override: row.duration_override, sceneName: sceneName(shot), state: states.get(shot.id) };
        return [setViewShot(shot, row, extras)];
      });
  }
  const draft = snapshot.schedule_meta.draft;
  if (!draft) return [];
  const meta = {
    ...defaultCallsheetMeta(),
    schedule: draft.schedule as never,
    sceneShotOrder: draft.sceneShotOrder,
    selectedSceneIds: draft.selectedSceneIds,
  };
  return getScheduledShots(meta, snapshot.shots, snapshot.scenes).map((shot, position) =>
    setViewShot(shot, null, {
      position,
      override: null,
      sceneName: sceneName(shot),
      state: states.get(shot.id),
      dayShotId: callsheetDayShotId(snapshot.feed.shoot_day_id, shot.id),
    }),
  );
}

function timelineItems(snapshot: FeedSnapshot): SetViewItem[] {
  const scenes = new Map(snapshot.scenes.map((scene) => [scene.id, scene]));
  const byId = new Map(snapshot.shots.map((shot) => [shot.id, shot]));
  const rows = [...snapshot.shoot_day_shots].sort((a, b) => a.position - b.position);
  const timeline = resolveDayTimeline({
    dayCallTime: snapshot.general_call_time,
    strips: snapshot.shoot_day_scenes.map((strip) => ({ ...strip, scene: scenes.get(strip.scene_id) })),
    events: snapshot.shoot_day_events,
    dayShots: rows.flatMap((row) => byId.get(row.shot_id) ?? []),
    assignments: rows,
  });
  return itemsFromTimeline(timeline, rows, executionStates(snapshot), snapshot.schedule_block_state);
}

/** The day's items in order, and its shots in that order (the day's shots when no item names any). */
export function feedItems(snapshot: FeedSnapshot): { items: SetViewItem[]; shots: SetViewShot[] } {
  let items: SetViewItem[] = [];
  if (snapshot.shoot_day_scenes.length > 0 || snapshot.shoot_day_events.length > 0) {
    items = timelineItems(snapshot);
  } else {
    const meta = feedScheduleMeta(snapshot);
    if (meta) {
      try {
        items = itemsFromSchedule(
          deriveShootDayData(snapshot),
          normaliseSchedule(meta.schedule, snapshot.schedule_block_state),
          meta.sceneShotOrder,
        );
      } catch (error) {
        console.error("[LiveFeed] deriveScheduleFromSnapshot failed", error);
      }
    }
  }
  const listed = shotsOf(items);
  return { items, shots: listed.length > 0 ? listed : deriveShootDayData(snapshot) };
}
