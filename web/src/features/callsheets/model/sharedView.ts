// What the phone view of a published call sheet shows, read from its snapshot: native snapshots
// carry their plan under `meta`, older flat ones at the top level, and either may lack any field.
import { computeScheduleStartTimes, formatScheduleDuration, parseScheduleMinutes } from "@/features/schedule/model/scheduleTiming";
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

import type { CallsheetLocation, CallsheetScheduleItem, TemperatureUnit, WalkieChannel } from "./callsheetMeta";
import type { CallsheetVersion } from "./callsheetRecord";
import { orderShotsForItem } from "./scheduledShots";

export type PublishedSnapshot = CallsheetVersion["snapshot"];

export interface SharedShot {
  id: string;
  shotlist_scene_id?: string | null;
  scene_id?: string | null;
  shot_number?: string | number | null;
  description?: string | null;
  type?: string | null;
  lens?: string | null;
  movement?: string | null;
  angle?: string | null;
  camera?: string | null;
  cast_members?: string | null;
  duration?: unknown;
}

export interface SharedScene {
  id: string;
  name?: string | null;
  time_of_day?: string | null;
  location_name?: string | null;
  address?: string | null;
}

export interface SharedCrewMember {
  name: string;
  role: string;
  department: string;
  call_time: string | null;
}

export interface SharedTalent {
  character: string;
  actor: string | null;
  status: string;
  call_time: string | null;
}

export interface SharedWeather {
  weather_code: number;
  temperature_max: number | null;
  temperature_min: number | null;
  sunrise: string | null;
  sunset: string | null;
}

export interface SharedBranding {
  name: string | null;
  logo_url: string | null;
}

export interface SharedView {
  timeFormat: TimeFormat;
  date: string | null;
  generalCallTime: string | null;
  locationName: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  locations: Partial<CallsheetLocation>[];
  schedule: CallsheetScheduleItem[];
  scenes: SharedScene[];
  shots: SharedShot[];
  crew: SharedCrewMember[];
  talent: SharedTalent[];
  deptNotes: Record<string, string>;
  announcements: string;
  walkieChannels: WalkieChannel[];
  dayNumber: number | null;
  totalDays: number | null;
  weather: SharedWeather | null;
  sceneShotOrder: Record<string, string[]>;
  durationOverrides: Record<string, number>;
  temperatureUnit: TemperatureUnit;
  showShots: boolean;
  scenesOnly: boolean;
  displayFields: string[];
  branding: SharedBranding | null;
}

type Json = Record<string, unknown>;

const isObject = (value: unknown): value is Json => value !== null && typeof value === "object" && !Array.isArray(value);
const objectOf = (value: unknown): Json => (isObject(value) ? value : {});
const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
const textOf = (value: unknown): string | null => (typeof value === "string" && value !== "" ? value : null);
const numberOf = (value: unknown): number | null => (typeof value === "number" && Number.isFinite(value) ? value : null);
const objects = (value: unknown): Json[] => listOf(value).filter(isObject);

const DEFAULT_DISPLAY_FIELDS = ["shot_number", "description"];
const TEMPERATURE_UNITS: readonly TemperatureUnit[] = ["both", "F", "C"];

function recordOf<T>(value: unknown, keep: (entry: unknown) => entry is T): Record<string, T> {
  return Object.fromEntries(Object.entries(objectOf(value)).filter((entry): entry is [string, T] => keep(entry[1])));
}

const isText = (value: unknown): value is string => typeof value === "string";
const isNumber = (value: unknown): value is number => typeof value === "number" && Number.isFinite(value);
const isTextList = (value: unknown): value is string[] => Array.isArray(value) && value.every(isText);

function weatherOf(value: unknown): SharedWeather | null {
  if (!isObject(value)) return null;
  return {
    weather_code: numberOf(value.weather_code) ?? 0,
    temperature_max: numberOf(value.temperature_max),
    temperature_min: numberOf(value.temperature_min),
    sunrise: textOf(value.sunrise),
    sunset: textOf(value.sunset),
  };
}

function brandingOf(snapshot: Json): SharedBranding | null {
  const brand = isObject(snapshot.companyBranding) ? snapshot.companyBranding : snapshot.brand;
  if (!isObject(brand)) return null;
  return { name: textOf(brand.name), logo_url: textOf(brand.logo_url) };
}

export function readSharedView(input: PublishedSnapshot | null | undefined): SharedView {
  const snapshot = objectOf(input);
  const meta = objectOf(snapshot.meta);
  const fromMetaOr = (key: string) => (Array.isArray(meta[key]) ? meta[key] : snapshot[key]);
  const unit = meta.temperatureUnit;
  return {
    timeFormat: snapshot.time_format === "24h" ? "24h" : "12h",
    date: textOf(snapshot.shoot_day_date),
    generalCallTime: textOf(snapshot.general_call_time),
    locationName: textOf(snapshot.location_name),
    address: textOf(snapshot.address),
    lat: numberOf(snapshot.lat),
    lon: numberOf(snapshot.lon),
    locations: objects(fromMetaOr("locations")) as Partial<CallsheetLocation>[],
    schedule: objects(fromMetaOr("schedule")).map((item, index) => ({
      ...(item as Partial<CallsheetScheduleItem>),
      id: textOf(item.id) ?? `item-${index}`,
      type: textOf(item.type) ?? "custom",
      label: textOf(item.label) ?? "",
      durationMinutes: numberOf(item.durationMinutes) ?? 0,
    })),
    scenes: objects(snapshot.scenes).filter((scene) => isText(scene.id)) as unknown as SharedScene[],
    shots: objects(snapshot.shots).filter((shot) => isText(shot.id)) as unknown as SharedShot[],
    crew: objects(snapshot.crew).map((person) => ({
      name: textOf(person.name) ?? "",
      role: textOf(person.role) ?? "",
      department: textOf(person.department) ?? "",
      call_time: textOf(person.call_time),
    })),
    talent: objects(snapshot.talent).map((person) => ({
      character: textOf(person.character_name) ?? textOf(person.character) ?? "Unnamed role",
      actor: textOf(person.actor_name) ?? textOf(person.name),
      status: textOf(person.status) ?? "",
      call_time: textOf(person.call_time),
    })),
    deptNotes: recordOf(meta.deptNotes, isText),
    announcements: textOf(meta.announcements) ?? textOf(snapshot.announcements) ?? "",
    walkieChannels: objects(meta.walkieChannels).map((channel, index) => ({
      id: textOf(channel.id) ?? `channel-${index}`,
      channel: channel.channel === undefined || channel.channel === null ? "" : String(channel.channel),
      department: textOf(channel.department) ?? "",
    })),
    dayNumber: numberOf(meta.dayNumber),
    totalDays: numberOf(meta.totalDays),
    weather: weatherOf(snapshot.weather),
    sceneShotOrder: recordOf(meta.sceneShotOrder, isTextList),
    durationOverrides: recordOf(meta.durationOverrides, isNumber),
    temperatureUnit: TEMPERATURE_UNITS.includes(unit as TemperatureUnit) ? (unit as TemperatureUnit) : "both",
    showShots: meta.showShotsInSchedule !== false,
    scenesOnly: meta.scheduleShareAsScenesOnly === true,
    displayFields: isTextList(meta.scheduleDisplayFields) ? meta.scheduleDisplayFields : DEFAULT_DISPLAY_FIELDS,
    branding: brandingOf(snapshot),
  };
}

export type SharedTimedItem = ReturnType<typeof timeSharedSchedule>[number];

/** The shots of each scene in snapshot order, keyed by their shot-list scene (else scene). */
export function groupSharedShots(shots: readonly SharedShot[]): Record<string, SharedShot[]> {
  const groups: Record<string, SharedShot[]> = {};
  for (const shot of shots) {
    const key = shot.shotlist_scene_id || shot.scene_id;
    if (key) (groups[key] ??= []).push(shot);
  }
  return groups;
}

export function timeSharedSchedule(view: SharedView) {
  return computeScheduleStartTimes(view.schedule, view.generalCallTime || "07:00", groupSharedShots(view.shots), view.durationOverrides, {
    timeFormat: view.timeFormat,
  });
}

/** When the day ends: the last item's start plus how long it runs; null for an empty schedule. */
export function estimatedWrap(timed: readonly SharedTimedItem[], format: TimeFormat): string | null {
  const last = timed.at(-1);
  if (!last) return null;
  const minutes = last._effectiveDuration ?? last.durationMinutes ?? 0;
  return formatTimeOfDay(last._startMinutes + minutes, format);
}

export interface KeyTime {
  label: string;
  time: string;
}

export function sharedKeyTimes(view: SharedView, timed: readonly SharedTimedItem[]): KeyTime[] {
  const rows: KeyTime[] = [];
  if (view.generalCallTime) rows.push({ label: "General Call", time: formatTimeOfDay(view.generalCallTime, view.timeFormat) });
  for (const item of timed) {
    if (item.type === "lunch") rows.push({ label: "Lunch", time: item._startTime });
    if (item.type === "wrap") rows.push({ label: "Est. Wrap", time: item._startTime });
  }
  const wrap = rows.some((row) => row.label === "Est. Wrap") ? null : estimatedWrap(timed, view.timeFormat);
  if (wrap) rows.push({ label: "Est. Wrap", time: wrap });
  return rows;
}

const MAPS_DIRECTIONS_URL = "https://www.google.com/maps/dir/";

/** The maps service's directions to a place: its coordinates when both are known, else its address. */
export function directionsUrl(lat: number | null | undefined, lon: number | null | undefined, address: string | null | undefined) {
  const destination = typeof lat === "number" && typeof lon === "number" ? `${lat},${lon}` : address?.trim() ? address.trim() : null;
  if (destination === null) return null;
  return `${MAPS_DIRECTIONS_URL}?api=1&destination=${encodeURIComponent(destination)}`;
}

export interface SharedPlace {
  name: string | null;
  address: string | null;
  directions: string | null;
}

export function sharedPlace(view: Pick<SharedView, "locationName" | "address" | "lat" | "lon">): SharedPlace {
  const address = view.address ?? view.locationName;
  return { name: view.locationName, address, directions: directionsUrl(view.lat, view.lon, address) };
}

export function sharedTitle(projectTitle: string | null | undefined, callsheetTitle: string | null | undefined): string {
  if (projectTitle && callsheetTitle) return `${projectTitle}: ${callsheetTitle}`;
  return projectTitle || callsheetTitle || "";
}

const SUMMARY_FIELDS = ["shot_number", "description", "type", "lens", "movement", "angle", "camera", "cast_members"] as const;

/** One line per shot from the chosen fields, in a fixed order; the number always stands. */
export function shotSummaryLabel(shot: SharedShot, fields: readonly string[], position?: number): string {
  const parts = SUMMARY_FIELDS.filter((field) => fields.includes(field)).flatMap((field) => {
    const value = shot[field];
    if (field === "shot_number") {
      if (value !== null && value !== undefined && value !== "") return [String(value)];
      return [position !== undefined ? `#${position}` : "—"];
    }
    const text = value === null || value === undefined ? "" : String(value).trim();
    return text ? [text] : [];
  });
  return parts.length > 0 ? parts.join(" · ") : "Untitled shot";
}

/** A shot's minutes on the sheet: its override, else its own duration; an em dash for none. */
export function shotMinutesLabel(shot: SharedShot, overrides: Readonly<Record<string, number>>): string {
  const override = overrides[shot.id];
  const own = parseScheduleMinutes(shot.duration);
  const minutes = typeof override === "number" ? override : own > 0 ? own : 0;
  return minutes ? `${minutes}m` : "—";
}

/** The shots listed under a scene item, or none when the sheet shares scenes only. */
export function shotsUnderItem(view: SharedView, item: SharedTimedItem, groups: Readonly<Record<string, SharedShot[]>>): SharedShot[] {
  if (view.scenesOnly || !view.showShots || item.type !== "scene" || !item.sceneId) return [];
  return orderShotsForItem(groups[item.sceneId] ?? [], item.id, view.sceneShotOrder);
}

export function sceneOfItem(item: SharedTimedItem, scenes: readonly SharedScene[]): SharedScene | null {
  if (!item.sceneId) return null;
  return scenes.find((scene) => scene.id === item.sceneId || scene.name === item.label) ?? null;
}

export const itemDuration = (item: SharedTimedItem) => formatScheduleDuration(item.durationMinutes);

/** A stored Celsius temperature in the chosen unit(s), rounded. */
export function formatTemperature(celsius: number, unit: TemperatureUnit): string {
  const c = Math.round(celsius);
  const f = Math.round((celsius * 9) / 5 + 32);
  if (unit === "C") return `${c}°C`;
  if (unit === "F") return `${f}°F`;
  return `${f}°F / ${c}°C`;
}

export interface CrewGroup {
  name: string;
  people: SharedCrewMember[];
}

/** Crew by department (else role, else "General"), groups in order of first appearance. */
export function crewGroups(crew: readonly SharedCrewMember[]): CrewGroup[] {
  const groups = new Map<string, SharedCrewMember[]>();
  for (const person of crew) {
    const name = person.department.trim() || person.role.trim() || "General";
    const group = groups.get(name);
    if (group) group.push(person);
    else groups.set(name, [person]);
  }
  return [...groups].map(([name, people]) => ({ name, people }));
}

export const walkieChannelLabel = (channel: WalkieChannel) =>
  `${channel.channel ? `Ch ${channel.channel}: ` : ""}${channel.department || "—"}`;
