// What the day's roster panel shows of its people, places and weather, and how its add-person
// pickers choose and order their candidates.
import type { WeatherSource } from "./dayWeather";
import type { CastRosterEntry } from "./dayRoster";
import type { WeatherSummary } from "./weatherCodes";

export const CAST_STATUS_OPTIONS: readonly { value: string; label: string }[] = [
  { value: "", label: "—" },
  { value: "S", label: "S: Start" },
  { value: "W", label: "W: Work" },
  { value: "H", label: "H: Hold" },
  { value: "F", label: "F: Finish" },
  { value: "SW", label: "SW: Start/Work" },
];

export const LOCATION_KINDS: readonly { value: string; label: string }[] = [
  { value: "base", label: "Base" },
  { value: "location", label: "Location" },
  { value: "hospital", label: "Hospital" },
  { value: "parking", label: "Parking" },
  { value: "other", label: "Other" },
];

const clean = (text: string | null | undefined) => (text ?? "").trim();

export const castEntryName = (entry: Pick<CastRosterEntry, "characterName" | "actorName">) =>
  clean(entry.characterName) || clean(entry.actorName) || "(unknown cast)";

/** The actor when they differ from the character, and the day's role override. */
export function castSecondLine(entry: CastRosterEntry, roleOverride: string | null | undefined): string {
  const actor = clean(entry.actorName);
  const parts = [actor && actor !== clean(entry.characterName) ? actor : "", clean(roleOverride)].filter(Boolean);
  if (parts.length > 0) return parts.join(" · ");
  return entry.derivedFromShots ? "Scheduled" : "";
}

export const crewSecondLine = (roleOverride: string | null | undefined, memberRole: string | null | undefined) =>
  clean(roleOverride) || clean(memberRole);

/** The call a roster row shows: the day row's own, else the roster's, as "HH:MM". */
export function shownCall(rowCall: string | null | undefined, entryCall: string | null | undefined): string | null {
  const call = rowCall || entryCall;
  return call ? call.slice(0, 5) : null;
}

/** The stored time a time field starts from. */
export const timeFieldValue = (stored: string | null | undefined) => (stored ?? "").slice(0, 5);

/** The ids the pickers leave out: everyone on the roster, removed or not, else the day's rows. */
export function peopleOnDay(entryIds: readonly string[], rowIds: readonly string[]): Set<string> {
  return new Set(entryIds.length > 0 ? entryIds : rowIds);
}

export type PickerAvailability = "available" | "tentative" | "unavailable" | undefined;

export interface PickerPerson {
  id: string;
  name: string;
  detail: string;
  searchText: string;
  archived: boolean;
}

const AVAILABILITY_RANK = (status: PickerAvailability) =>
  status === "available" ? 0 : status === undefined ? 1 : status === "tentative" ? 2 : 3;

const collator = new Intl.Collator();

/** The people a picker offers for the query: not archived, not on the day, available ones first. */
export function pickerCandidates(
  people: readonly PickerPerson[],
  onDay: ReadonlySet<string>,
  availability: ReadonlyMap<string, PickerAvailability>,
  query: string,
): PickerPerson[] {
  const needle = query.trim().toLowerCase();
  return people
    .filter((person) => !person.archived && !onDay.has(person.id) && person.searchText.toLowerCase().includes(needle))
    .sort(
      (a, b) => AVAILABILITY_RANK(availability.get(a.id)) - AVAILABILITY_RANK(availability.get(b.id)) || collator.compare(a.name, b.name),
    );
}

export function castPickerPerson(member: {
  id: string;
  character_name?: string | null;
  actor_name?: string | null;
  is_archived?: boolean | null;
}): PickerPerson {
  const character = clean(member.character_name);
  const actor = clean(member.actor_name);
  return {
    id: member.id,
    name: character || actor || "Unnamed",
    detail: character && actor ? actor : "",
    searchText: `${character} ${actor}`,
    archived: !!member.is_archived,
  };
}

export function crewPickerPerson(member: {
  id: string;
  name?: string | null;
  role?: string | null;
  is_archived?: boolean | null;
}): PickerPerson {
  const name = clean(member.name);
  const role = clean(member.role);
  return { id: member.id, name: name || "Unnamed", detail: role, searchText: `${name} ${role}`, archived: !!member.is_archived };
}

/** A temperature typed into the weather editor: the rounded number, or null. */
export function readTemperature(text: string): number | null {
  const value = text.trim();
  if (value === "") return null;
  const number = Number(value);
  return Number.isFinite(number) ? Math.round(number) : null;
}

/** The panel's weather line: "<high>° / <low>°" (else the mean) and the conditions. */
export function panelWeatherText(weather: WeatherSummary | null): string | null {
  if (!weather) return null;
  const temps =
    weather.tempMax !== null && weather.tempMin !== null
      ? `${weather.tempMax}° / ${weather.tempMin}°`
      : weather.temp !== null
        ? `${weather.temp}°`
        : null;
  if (!temps) return null;
  return weather.conditions ? `${temps} · ${weather.conditions}` : temps;
}

/** The rail's weather: the high, else the mean, with a degree sign. */
export function compactWeatherText(weather: WeatherSummary | null): string | null {
  if (!weather) return null;
  const value = weather.tempMax ?? weather.temp;
  return value === null ? null : `${value}°`;
}

export const weatherEditorBadge = (source: WeatherSource, weather: WeatherSummary | null) =>
  !weather ? "Set" : source === "manual" ? "Manual" : "Auto";

const WEATHER_ICONS: Record<string, string> = {
  Sun: "sun",
  CloudSun: "cloud-sun",
  CloudFog: "cloud-fog",
  CloudDrizzle: "cloud-drizzle",
  CloudRain: "cloud-rain",
  Snowflake: "snowflake",
  CloudRainWind: "cloud-rain-wind",
  CloudSnow: "cloud-snow",
  CloudLightning: "cloud-lightning",
  Thermometer: "thermometer",
};

/** The icon of a weather icon name; any name outside the weather set shows the thermometer. */
export const weatherIcon = (name: string | null | undefined) => (name && WEATHER_ICONS[name]) || "thermometer";

/** Latitude and longitude at five decimals, or an em dash without both. */
export function coordsText(lat: number | null | undefined, lon: number | null | undefined): string {
  return typeof lat === "number" && typeof lon === "number" ? `${lat.toFixed(5)}, ${lon.toFixed(5)}` : "—";
}
