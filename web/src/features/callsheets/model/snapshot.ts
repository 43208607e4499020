// A published version's frozen copy of a call sheet: flat keys for readers that only need the
// plan (who is called, the running order), and the layout with the whole live data for the
// document renderer.
import type { TimeFormat } from "@/lib/time/timeFormat";
import type { CallsheetMeta, CallsheetScheduleItem } from "./callsheetMeta";
import type { CallsheetLayout } from "./layout";
import type { CallsheetLiveData, DayCastRow, DayCrewRow } from "./liveData";

export const CALLSHEET_SNAPSHOT_FORMAT = "rk-callsheet-v6-native@1";
const NATIVE_PREFIX = "rk-callsheet-v6-native";
const FALLBACK_DAY_CALL = "07:00";

export type StoredLiveData = Omit<CallsheetLiveData, "currentDayCastRows" | "currentDayCrewRows"> & {
  currentDayCastRows: Record<string, DayCastRow> | null;
  currentDayCrewRows: Record<string, DayCrewRow> | null;
};

export interface SnapshotShot {
  id: string;
  description: string | null;
  type: string | null;
  scene_id: string | null;
  shotlist_scene_id: string | null;
  shot_number: string | null;
  duration: string | number | null;
  lens?: string | null;
  movement?: string | null;
  angle?: string | null;
  camera?: string | null;
  cast_members?: string | null;
}

export interface CallsheetSnapshot {
  snapshot_format: string;
  title: string;
  general_call_time: string | null;
  location_name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  shoot_day_date: string | null;
  meta: CallsheetMeta;
  weather: { temperature_max: number | null; temperature_min: number | null; sunrise: string | null; sunset: string | null } | null;
  crew: { name: string; role: string; call_time: string }[];
  talent: { character_name: string; actor_name: string | null; call_time: string; status: string }[];
  shots: SnapshotShot[];
  scenes: {
    id: string;
    name: string | null;
    setting: string | null;
    time_of_day: string | null;
    location_name: string | null;
    address: string | null;
  }[];
  brand: { name: string | null; logo_url: string | null; primary_color: string | null } | null;
  time_format: TimeFormat;
  layout: CallsheetLayout;
  liveData: StoredLiveData;
}

const trimmedRole = (role: string | null | undefined) => role?.trim() || "Crew";

function people(data: CallsheetLiveData, dayCall: string): Pick<CallsheetSnapshot, "crew" | "talent"> {
  const roster = data.currentDayRoster;
  if (roster) {
    return {
      talent: roster.cast
        .filter((entry) => !entry.removed)
        .map((entry) => ({
          character_name: entry.characterName,
          actor_name: entry.actorName,
          call_time: entry.callTime || dayCall,
          status: data.currentDayCastRows?.get(entry.castId)?.status || "",
        })),
      crew: roster.crew
        .filter((entry) => !entry.removed)
        .map((entry) => ({ name: entry.name, role: trimmedRole(entry.role), call_time: entry.callTime || dayCall })),
    };
  }
  const castById = new Map(data.cast.map((member) => [member.id, member]));
  const overrides = new Map(data.meta.crewOverrides.map((override) => [override.crewId, override]));
  return {
    talent: data.meta.talentCalls.flatMap((call) => {
      const member = castById.get(call.castId);
      if (!member) return [];
      return [
        {
          character_name: member.character_name,
          actor_name: member.actor_name,
          call_time: call.callTime || dayCall,
          status: call.status || "",
        },
      ];
    }),
    crew: data.crew
      .filter((member) => overrides.get(member.id)?.included !== false)
      .map((member) => ({ name: member.name, role: trimmedRole(member.role), call_time: overrides.get(member.id)?.callTime || dayCall })),
  };
}

function plan(data: CallsheetLiveData): { meta: CallsheetMeta; shots: SnapshotShot[] } {
  const timeline = data.currentDayTimeline;
  if (!timeline) {
    return {
      meta: structuredClone(data.meta),
      shots: data.shots.map((shot) => ({
        id: shot.id,
        description: shot.description ?? null,
        type: shot.type ?? null,
        scene_id: shot.scene_id ?? null,
        shotlist_scene_id: shot.shotlist_scene_id ?? null,
        shot_number: shot.shot_number ?? null,
        duration: shot.duration ?? null,
      })),
    };
  }
  const sceneNames = new Map(data.scenes.map((scene) => [scene.id, scene.name]));
  const schedule: CallsheetScheduleItem[] = [];
  const durationOverrides: Record<string, number> = {};
  const shots: SnapshotShot[] = [];
  for (const entry of timeline.entries) {
    if (entry.kind === "event") {
      const item: CallsheetScheduleItem = {
        id: entry.key,
        type: entry.event.kind,
        label: entry.event.label,
        durationMinutes: entry.durationMinutes,
      };
      if (entry.event.notes) item.scheduleDescription = entry.event.notes;
      schedule.push(item);
      continue;
    }
    const name = entry.strip.scene?.name ?? sceneNames.get(entry.sceneId);
    const item: CallsheetScheduleItem = {
      id: entry.key,
      type: "scene",
      sceneId: entry.sceneId,
      label: name || "Scene",
      durationMinutes: entry.durationMinutes,
    };
    if (name) item.scheduleHeading = name;
    schedule.push(item);
    for (const timed of entry.shots) {
      durationOverrides[timed.shot.id] = timed.durationMinutes;
      const shot = timed.shot;
      shots.push({
        id: shot.id,
        description: shot.description,
        type: shot.type,
        scene_id: null,
        shotlist_scene_id: shot.shotlist_scene_id,
        shot_number: shot.shot_number,
        duration: shot.duration,
        lens: shot.lens,
        movement: shot.movement,
        angle: shot.angle,
        camera: shot.camera,
        cast_members: shot.cast_members,
      });
    }
  }
  return { meta: { ...structuredClone(data.meta), schedule, durationOverrides }, shots };
}

const mapToObject = <T>(map: Map<string, T> | null): Record<string, T> | null => (map ? Object.fromEntries(map) : null);

export function buildCallsheetSnapshot(
  data: CallsheetLiveData,
  layout: CallsheetLayout,
  timeFormat: TimeFormat = "24h",
): CallsheetSnapshot {
  const dayCall = data.callsheet.general_call_time || FALLBACK_DAY_CALL;
  const { crew, talent } = people(data, dayCall);
  const { meta, shots } = plan(data);
  const { currentDayCastRows, currentDayCrewRows, ...rest } = data;
  return {
    snapshot_format: CALLSHEET_SNAPSHOT_FORMAT,
    title: data.callsheet.title,
    general_call_time: data.callsheet.general_call_time ?? null,
    location_name: data.callsheet.location_name ?? null,
    address: data.callsheet.address ?? null,
    lat: data.callsheet.lat ?? null,
    lon: data.callsheet.lon ?? null,
    shoot_day_date: data.callsheet.date ?? null,
    meta,
    weather: data.weather
      ? {
          temperature_max: data.weather.tempMax ?? null,
          temperature_min: data.weather.tempMin ?? null,
          sunrise: data.weather.sunrise ?? null,
          sunset: data.weather.sunset ?? null,
        }
      : null,
    crew,
    talent,
    shots,
    scenes: data.scenes.map((scene) => ({
      id: scene.id,
      name: scene.name ?? null,
      setting: scene.setting ?? null,
      time_of_day: scene.time_of_day ?? null,
      location_name: scene.location_name ?? null,
      address: scene.address ?? null,
    })),
    brand: data.brand
      ? { name: data.brand.name ?? null, logo_url: data.brand.logoUrl ?? null, primary_color: data.brand.primaryColor ?? null }
      : null,
    time_format: timeFormat,
    layout: structuredClone(layout),
    liveData: structuredClone({
      ...rest,
      currentDayCastRows: mapToObject(currentDayCastRows),
      currentDayCrewRows: mapToObject(currentDayCrewRows),
    }),
  };
}

const isObject = (value: unknown): value is Record<string, unknown> => value !== null && typeof value === "object";

export function isNativeCallsheetSnapshot(value: unknown): value is CallsheetSnapshot {
  if (!isObject(value)) return false;
  const format = value.snapshot_format;
  return typeof format === "string" && format.startsWith(NATIVE_PREFIX) && isObject(value.layout) && isObject(value.liveData);
}

const objectToMap = <T>(value: Record<string, T> | null | undefined): Map<string, T> | null =>
  value ? new Map(Object.entries(value)) : null;

export function snapshotToLiveData(snapshot: CallsheetSnapshot): { layout: CallsheetLayout; liveData: CallsheetLiveData } {
  const stored = structuredClone(snapshot.liveData);
  return {
    layout: snapshot.layout,
    liveData: {
      ...stored,
      shotCastLinks: stored.shotCastLinks ?? [],
      currentDayCastRows: objectToMap(stored.currentDayCastRows),
      currentDayCrewRows: objectToMap(stored.currentDayCrewRows),
    },
  };
}

/** The time format a snapshot renders in: "24h" as stored, anything else 12-hour. */
export const snapshotTimeFormat = (snapshot: Pick<CallsheetSnapshot, "time_format">): TimeFormat =>
  snapshot.time_format === "24h" ? "24h" : "12h";
