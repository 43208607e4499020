// Everything a call sheet document shows, in one record: built live by the editor, or frozen in a
// published version's snapshot so the sheet renders the same whatever changes afterwards.
import type { CastRosterEntry, CrewRosterEntry } from "@/features/schedule/model/dayRoster";
import type { DayTimeline, TimelineEvent, TimelineShot } from "@/features/schedule/model/dayTimeline";
import type { SceneCoverage } from "@/features/schedule/model/shotCoverage";
import type { CallsheetMeta, CallsheetScheduleItem } from "./callsheetMeta";

export interface CallsheetHeaderFields {
  id: string;
  title: string;
  general_call_time: string | null;
  location_name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  date: string | null;
  day_number: number;
  total_days: number;
}

export interface CallsheetScene {
  id: string;
  name: string;
  setting: string | null;
  time_of_day: string | null;
  story_day?: string | null;
  location_name: string | null;
  address: string | null;
  page_eighths: number | null;
  position?: number | null;
  script_scene?: { scene_number: string | null } | null;
  script_scene_id: string | null;
}

export interface CallsheetShot extends TimelineShot {
  id: string;
  position: number | null;
  scene_id: string | null;
  shotlist_scene_id: string | null;
  shot_number: string | null;
  description: string | null;
  type: string | null;
  lens: string | null;
  movement: string | null;
  angle: string | null;
  camera: string | null;
  cast_members: string | null;
  duration: string | number | null;
}

export interface CallsheetCrewMember {
  id: string;
  name: string;
  role: string | null;
  status: string | null;
  email: string | null;
  phone: string | null;
}

export interface CallsheetCastMember {
  id: string;
  character_name: string;
  actor_name: string | null;
  email: string | null;
}

export interface CallsheetWeather {
  tempMax: number | null;
  tempMin: number | null;
  temp: number | null;
  conditions: string | null;
  icon: string | null;
  sunrise: string | null;
  sunset: string | null;
  precipitationProbability: number | null;
  windSpeedMax: number | null;
  unit: CallsheetMeta["temperatureUnit"];
}

export interface CallsheetBrand {
  name: string | null;
  logoUrl: string | null;
  primaryColor: string | null;
  secondaryColor: string | null;
  fontFamily: string | null;
  workspaceId: string | null;
}

export interface NextShootDay {
  id: string;
  date: string;
  label: string | null;
  general_call_time: string | null;
}

export type ScheduleRow = CallsheetScheduleItem & { _startTime: string; _startMinutes: number; _effectiveDuration: number };

export type CallsheetDayTimeline = DayTimeline<CallsheetShot, TimelineEvent & { notes?: string | null }, CallsheetScene>;

export interface CallsheetDayRoster {
  cast: Pick<CastRosterEntry, "castId" | "actorName" | "characterName" | "callTime" | "removed">[];
  crew: Pick<CrewRosterEntry, "crewId" | "name" | "role" | "callTime" | "removed">[];
}

export interface DayCastRow {
  is_removed: boolean;
  call_time: string | null;
  hmu_time: string | null;
  pickup_time: string | null;
  status: string | null;
}

export type DayCrewRow = Pick<DayCastRow, "is_removed" | "call_time">;

export interface CallsheetLiveData {
  callsheet: CallsheetHeaderFields;
  meta: CallsheetMeta;
  scenes: CallsheetScene[];
  shots: CallsheetShot[];
  crew: CallsheetCrewMember[];
  cast: CallsheetCastMember[];
  weather: CallsheetWeather | null;
  brand: CallsheetBrand | null;
  keyPeopleFallback: { director: string | null; dp: string | null } | null;
  nextShootDay: NextShootDay | null;
  nextDayScheduleRows: ScheduleRow[];
  currentDayTimeline: CallsheetDayTimeline | null;
  currentDayRoster: CallsheetDayRoster | null;
  currentDayCastRows: Map<string, DayCastRow> | null;
  currentDayCrewRows: Map<string, DayCrewRow> | null;
  currentDaySceneSplit: SceneCoverage[] | null;
  /** Which cast member plays in which shot: the one source of a scene's cast numbers. */
  shotCastLinks: { shot_id: string; cast_id: string }[];
}
