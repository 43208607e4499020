// Puts a call sheet's live data together from what the editor has loaded. Which model is in force
// (the day timeline or the sheet's own schedule) is decided once here, so the header, the
// schedule and a published snapshot all read the same times.
import { isBrandingActive } from "@/features/branding/model/resolveBranding";
import type { SceneCoverage } from "@/features/schedule/model/shotCoverage";
import type { WeatherSummary } from "@/features/schedule/model/weatherCodes";
import { cutClockTime } from "./clockTimes";
import { parseNotes, shootDayLocationToMeta, type ShootDayLocationRow } from "./callsheetMeta";
import type { Callsheet } from "./callsheetRecord";
import type {
  CallsheetBrand,
  CallsheetCastMember,
  CallsheetCrewMember,
  CallsheetDayRoster,
  CallsheetDayTimeline,
  CallsheetLiveData,
  CallsheetScene,
  CallsheetShot,
  DayCastRow,
  DayCrewRow,
  NextShootDay,
  ScheduleRow,
} from "./liveData";

export interface LiveDataSources {
  callsheet: Callsheet;
  /** True when the day's timeline is in force: the switch is on and a day is linked. */
  canonical: boolean;
  shootDay: { date: string; general_call_time: string | null } | null;
  dayLocations: readonly ShootDayLocationRow[];
  scenes: readonly CallsheetScene[];
  shots: readonly CallsheetShot[];
  crew: readonly CallsheetCrewMember[];
  cast: readonly CallsheetCastMember[];
  weather: WeatherSummary | null;
  brand: CallsheetBrand | null;
  project: { director: string | null; dp: string | null } | null;
  nextShootDay: NextShootDay | null;
  nextDayScheduleRows: ScheduleRow[];
  timeline: CallsheetDayTimeline | null;
  roster: CallsheetDayRoster | null;
  castRows: ReadonlyMap<string, DayCastRow>;
  crewRows: ReadonlyMap<string, DayCrewRow>;
  sceneSplit: SceneCoverage[] | null;
  shotCastLinks: readonly { shot_id: string; cast_id: string }[];
}

export function assembleLiveData(input: LiveDataSources): CallsheetLiveData {
  const { callsheet, canonical } = input;
  const { meta } = parseNotes(callsheet.notes);
  meta.locations = input.dayLocations.map(shootDayLocationToMeta);
  const timeline = canonical ? input.timeline : null;
  const withRoster = canonical && timeline !== null;
  return {
    callsheet: {
      id: callsheet.id,
      title: callsheet.title,
      general_call_time: canonical ? cutClockTime(input.shootDay?.general_call_time) : callsheet.general_call_time,
      location_name: callsheet.location_name,
      address: callsheet.address,
      lat: callsheet.lat,
      lon: callsheet.lon,
      date: input.shootDay?.date ?? null,
      day_number: meta.dayNumber,
      total_days: meta.totalDays,
    },
    meta,
    scenes: [...input.scenes],
    shots: [...input.shots],
    crew: [...input.crew],
    cast: [...input.cast],
    weather: input.weather ? { ...weatherFields(input.weather), unit: meta.temperatureUnit } : null,
    brand: input.brand,
    keyPeopleFallback: input.project ? { director: input.project.director, dp: input.project.dp } : null,
    nextShootDay: input.nextShootDay,
    nextDayScheduleRows: input.nextDayScheduleRows,
    currentDayTimeline: timeline,
    currentDayRoster: withRoster ? input.roster : null,
    currentDayCastRows: withRoster ? new Map(input.castRows) : null,
    currentDayCrewRows: withRoster ? new Map(input.crewRows) : null,
    currentDaySceneSplit: canonical ? input.sceneSplit : null,
    shotCastLinks: input.shotCastLinks.map(({ shot_id, cast_id }) => ({ shot_id, cast_id })),
  };
}

/** The project's first shoot day after the given date (days listed by date), or null for the last. */
export function nextShootDayAfter(
  days: readonly { id: string; date: string; label: string | null; general_call_time: string | null }[],
  date: string | null | undefined,
): NextShootDay | null {
  if (!date) return null;
  const found = days.find((day) => day.date > date);
  return found ? { id: found.id, date: found.date, label: found.label, general_call_time: found.general_call_time } : null;
}

function weatherFields(summary: WeatherSummary) {
  return {
    tempMax: summary.tempMax,
    tempMin: summary.tempMin,
    temp: summary.temp,
    conditions: summary.conditions,
    icon: summary.icon,
    sunrise: summary.sunrise,
    sunset: summary.sunset,
    precipitationProbability: summary.precipitationProbability,
    windSpeedMax: summary.windSpeedMax,
  };
}

/** A brand of the user's personal workspace keeps its name only; others are applied whole. */
export function callsheetBrand(
  row: {
    name: string | null;
    logo_url: string | null;
    primary_color: string | null;
    secondary_color: string | null;
    font_family: string | null;
    workspace_id: string | null;
  } | null,
  personalWorkspaceId: string | undefined,
): CallsheetBrand | null {
  if (!row || personalWorkspaceId === undefined) return null;
  const brand: CallsheetBrand = {
    name: row.name,
    logoUrl: row.logo_url,
    primaryColor: row.primary_color,
    secondaryColor: row.secondary_color,
    fontFamily: row.font_family,
    workspaceId: row.workspace_id,
  };
  return isBrandingActive({ isPersonalWorkspace: row.workspace_id === personalWorkspaceId })
    ? brand
    : { ...brand, logoUrl: null, primaryColor: null, fontFamily: null };
}
