// A small day for the call-sheet tests: two scenes on a day called at 9:30 with lunch between
// them, resolved by the schedule's own timeline so the figures are the day editor's.
import { resolveDayTimeline } from "@/features/schedule/model/dayTimeline";
import { defaultCallsheetMeta } from "../callsheetMeta";
import type { CallsheetDayTimeline, CallsheetLiveData, CallsheetScene, CallsheetShot } from "../liveData";

export function scene(id: string, name: string, extra: Partial<CallsheetScene> = {}): CallsheetScene {
  return {
    id,
    name,
    setting: "INT",
    time_of_day: "Day",
    location_name: null,
    address: null,
    page_eighths: null,
    script_scene_id: null,
    ...extra,
  };
}

export function shot(
  id: string,
  sceneId: string | null,
  duration: string | null,
  position: number | null = 0,
  extra: Partial<CallsheetShot> = {},
): CallsheetShot {
  return {
    id,
    position,
    scene_id: null,
    shotlist_scene_id: sceneId,
    shot_number: id.toUpperCase(),
    description: `Shot ${id}`,
    type: null,
    lens: null,
    movement: null,
    angle: null,
    camera: null,
    cast_members: null,
    duration,
    ...extra,
  };
}

export const SCENES = [scene("s1", "KITCHEN", { page_eighths: 3 }), scene("s2", "HARBOUR", { page_eighths: 10 })];
export const SHOTS = [shot("a", "s1", "0:45:00", 1), shot("b", "s1", "15m", 2), shot("c", "s2", "1h", 3)];

export function dayTimeline(callTime = "9:30"): CallsheetDayTimeline {
  return resolveDayTimeline({
    dayCallTime: callTime,
    strips: [
      { shoot_day_id: "d1", scene_id: "s1", order_index: 0, duration_override: null, scene: SCENES[0] },
      { shoot_day_id: "d1", scene_id: "s2", order_index: 2, duration_override: null, scene: SCENES[1] },
    ],
    events: [{ id: "e1", kind: "lunch", label: "Lunch", duration_minutes: 30, order_index: 1, notes: "Catering tent" }],
    dayShots: SHOTS,
    assignments: SHOTS.map((each) => ({ shot_id: each.id, duration_override: null })),
  });
}

export function liveData(patch: Partial<CallsheetLiveData> = {}): CallsheetLiveData {
  return {
    callsheet: {
      id: "cs1",
      title: "Night Ferry",
      general_call_time: "09:30",
      location_name: null,
      address: null,
      lat: null,
      lon: null,
      date: "2031-03-04",
      day_number: 1,
      total_days: 2,
    },
    meta: defaultCallsheetMeta(),
    scenes: SCENES,
    shots: SHOTS,
    crew: [],
    cast: [],
    weather: null,
    brand: null,
    keyPeopleFallback: null,
    nextShootDay: null,
    nextDayScheduleRows: [],
    currentDayTimeline: null,
    currentDayRoster: null,
    currentDayCastRows: null,
    currentDayCrewRows: null,
    currentDaySceneSplit: null,
    shotCastLinks: [],
    ...patch,
  };
}
