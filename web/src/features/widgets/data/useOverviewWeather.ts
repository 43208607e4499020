// The weather widget's data: the project's shoot dates at one place, each from the first source
// that has it: the maps proxy's forecast, then recorded weather for past dates, Open-Meteo's
// forecast up to its horizon, and the climate model beyond.
import { addDays } from "date-fns";

import { supabase } from "@/lib/backend/supabase";
import {
  isBeforeRecords,
  isRainCode,
  localDay,
  placeholderDay,
  weatherDayLabel,
  type SourceDay,
  type WeatherForecastDay,
} from "../model/weather";
import { rowsOrThrow } from "./readRows";
import { archiveDays, climateDays, forecastDays, proxyForecastDays, type Position } from "./weatherSources";
import { useWidgetQuery } from "./widgetQuery";

export interface WeatherLocation extends Position {
  label: string;
}

export interface OverviewWeather {
  locationLabel: string;
  lat: number;
  lon: number;
  days: WeatherForecastDay[];
  hasRain: boolean;
}

export const DEFAULT_WEATHER_LOCATION: WeatherLocation = { lat: 34.0522, lon: -118.2437, label: "Los Angeles, CA" };
export const ALL_SOURCES_FAILED = "All weather sources failed";
const SHOWN_DAYS = 7;
const FORECAST_HORIZON_DAYS = 15;

interface CallsheetPlace {
  shoot_day_id: string | null;
  lat: number | null;
  lon: number | null;
  location_name: string | null;
  address: string | null;
}

async function callsheetLocation(projectId: string, dayIds: ReadonlySet<string>): Promise<WeatherLocation> {
  const sheets = await rowsOrThrow<CallsheetPlace>(
    supabase
      .from("callsheets")
      .select("shoot_day_id, lat, lon, location_name, address")
      .eq("project_id", projectId)
      .order("created_at", { ascending: false }),
  );
  const placed = sheets.filter((s) => typeof s.lat === "number" && typeof s.lon === "number");
  const sheet = placed.find((s) => s.shoot_day_id !== null && dayIds.has(s.shoot_day_id)) ?? placed[0];
  if (!sheet) return DEFAULT_WEATHER_LOCATION;
  return {
    lat: sheet.lat as number,
    lon: sheet.lon as number,
    label: sheet.location_name?.trim() || sheet.address?.trim() || "Call sheet location",
  };
}

const span = (dates: readonly string[]) => [dates[0] as string, dates[dates.length - 1] as string] as const;

/**
 * Every source's days by date; none at all is a failure. Dates before any records are not asked
 * for: they show as too far in the past, and a project with only such dates asks nothing.
 */
async function gatherDays(place: Position, shootDates: readonly string[], now: Date): Promise<Map<string, SourceDay>> {
  const found = new Map<string, SourceDay>();
  const dates = shootDates.filter((date) => !isBeforeRecords(date));
  if (dates.length === 0) return found;
  const keep = (days: readonly SourceDay[], only?: ReadonlySet<string>) => {
    for (const day of days) if (!only || only.has(day.date)) found.set(day.date, day);
  };
  const proxy = await proxyForecastDays(place);
  if (proxy) keep(proxy, new Set(dates));
  const today = localDay(now);
  const remaining = dates.filter((date) => !found.has(date));
  const past = remaining.filter((date) => date < today);
  const future = remaining.filter((date) => date >= today);
  const horizon = localDay(addDays(now, FORECAST_HORIZON_DAYS));
  const near = future.filter((date) => date <= horizon);
  const far = future.filter((date) => date > horizon);
  const [recorded, forecast, climate] = await Promise.all([
    past.length ? archiveDays(place, ...span(past)) : [],
    near.length ? forecastDays(place) : [],
    far.length ? climateDays(place, ...span(far)) : [],
  ]);
  keep(recorded);
  keep(forecast, new Set(near));
  keep(climate);
  if (found.size === 0) throw new Error(ALL_SOURCES_FAILED);
  return found;
}

export async function fetchOverviewWeather(
  projectId: string,
  location: WeatherLocation | null,
  now: Date = new Date(),
): Promise<OverviewWeather | null> {
  const shootDays = await rowsOrThrow<{ id: string; date: string }>(
    supabase.from("shoot_days").select("id, date").eq("project_id", projectId).order("date"),
  );
  if (shootDays.length === 0) return null;
  const place = location ?? (await callsheetLocation(projectId, new Set(shootDays.map((d) => d.id))));
  const dates = [...new Set(shootDays.map((d) => d.date.slice(0, 10)))].sort();
  const found = await gatherDays(place, dates, now);
  const days = dates
    .map((date, index) => {
      const label = weatherDayLabel(date, index, now);
      const day = found.get(date);
      return day ? { ...day, label } : placeholderDay(date, label);
    })
    .slice(0, SHOWN_DAYS);
  return { locationLabel: place.label, lat: place.lat, lon: place.lon, days, hasRain: days.some((d) => isRainCode(d.weatherCode)) };
}

export function useOverviewWeather(projectId: string | undefined, location: WeatherLocation | null) {
  const where = location ? [location.lat, location.lon] : [];
  return useWidgetQuery("weather", projectId, (id) => fetchOverviewWeather(id, location), ...where);
}
