// Which weather a day shows: the user's manual entry first; for a past day the forecast stored when
// it was near; up to ten days ahead a forecast; further out a climate estimate. The sources are
// passed in, so the choice itself has no I/O and its clock is the caller's.
import { addDays, format } from "date-fns";

import type { WeatherSummary } from "./weatherCodes";

export type WeatherSource = "manual" | "google" | "open-meteo" | "climate" | "last-known" | "none";

export interface ResolvedWeather {
  payload: WeatherSummary | null;
  source: WeatherSource;
  allowManual: boolean;
  stale: boolean;
}

export interface StoredDayWeather {
  resolved_lat: number | null;
  resolved_lon: number | null;
  weather_date: string | null;
  last_known: WeatherSummary | null;
  last_known_source: "google" | "open-meteo" | null;
  last_known_captured_at: string | null;
  manual_override: WeatherSummary | null;
}

export interface Coords {
  lat: number;
  lon: number;
}

export interface WeatherSources {
  proxyForecast(coords: Coords, date: string): Promise<WeatherSummary | null>;
  openMeteoForecast(coords: Coords, date: string): Promise<WeatherSummary | null>;
  climate(coords: Coords, date: string): Promise<WeatherSummary | null>;
}

export const FORECAST_DAYS = 10;
const NOTHING: ResolvedWeather = { payload: null, source: "none", allowManual: false, stale: false };
const MANUAL_ONLY: ResolvedWeather = { payload: null, source: "none", allowManual: true, stale: false };

export const coordKey = (value: number) => value.toFixed(3);

/** Today as the user's own calendar date, not the UTC one: a day in Sydney starts at its midnight. */
export const localDate = (now: Date) => format(now, "yyyy-MM-dd");

function samePlace(stored: StoredDayWeather, coords: Coords | null): boolean {
  if (!coords || stored.resolved_lat === null || stored.resolved_lon === null) return true;
  return coordKey(stored.resolved_lat) === coordKey(coords.lat) && coordKey(stored.resolved_lon) === coordKey(coords.lon);
}

export async function resolveDayWeather(input: {
  date: string | null;
  coords: Coords | null;
  stored: StoredDayWeather | null;
  now: Date;
  sources: WeatherSources;
}): Promise<ResolvedWeather> {
  const { date, coords, stored } = input;
  if (!date) return NOTHING;
  if (stored?.manual_override) return { payload: stored.manual_override, source: "manual", allowManual: true, stale: false };
  const today = localDate(input.now);
  if (date < today) {
    if (!stored?.last_known) return MANUAL_ONLY;
    if (stored.weather_date === date && samePlace(stored, coords))
      return { payload: stored.last_known, source: "last-known", allowManual: true, stale: false };
    return { ...MANUAL_ONLY, stale: true };
  }
  if (!coords) return MANUAL_ONLY;
  if (date <= localDate(addDays(input.now, FORECAST_DAYS))) {
    const proxied = await input.sources.proxyForecast(coords, date);
    if (proxied) return { payload: proxied, source: "google", allowManual: true, stale: false };
    const open = await input.sources.openMeteoForecast(coords, date);
    if (open) return { payload: open, source: "open-meteo", allowManual: true, stale: false };
    return MANUAL_ONLY;
  }
  const estimate = await input.sources.climate(coords, date);
  return estimate ? { payload: estimate, source: "climate", allowManual: true, stale: false } : MANUAL_ONLY;
}

const HOUR_MS = 60 * 60 * 1000;

/** Whether a fresh forecast should be stored as the day's last known one (at most hourly per place). */
export function shouldRemember(stored: StoredDayWeather | null, date: string, coords: Coords, now: Date): boolean {
  if (!stored?.last_known || stored.weather_date !== date || !stored.last_known_captured_at) return true;
  if (stored.resolved_lat === null || stored.resolved_lon === null || !samePlace(stored, coords)) return true;
  return now.getTime() - new Date(stored.last_known_captured_at).getTime() > HOUR_MS;
}

/** The first of a day's locations, in order, that has both coordinates. */
export function firstLocationCoords(locations: readonly { position: number; lat: number | null; lon: number | null }[]): Coords | null {
  const located = [...locations]
    .sort((a, b) => a.position - b.position)
    .find((row) => typeof row.lat === "number" && typeof row.lon === "number");
  return located ? { lat: located.lat as number, lon: located.lon as number } : null;
}

/** The day's first located location, else another record's coordinates (a call sheet's own). */
export function weatherTargetForLocations(
  locations: readonly { position: number; lat: number | null; lon: number | null }[],
  fallback: { lat?: number | null; lon?: number | null } | null | undefined,
): Coords | null {
  const first = firstLocationCoords(locations);
  if (first) return first;
  return typeof fallback?.lat === "number" && typeof fallback.lon === "number" ? { lat: fallback.lat, lon: fallback.lon } : null;
}
