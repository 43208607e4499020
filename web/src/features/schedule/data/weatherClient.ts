// The public forecast and climate services (hosts are settings) and the maps proxy's forecast,
// each turned into a day's summary or nothing.
import { serviceSettings } from "@/lib/deployment/serviceSettings";
import { textOrNull } from "@/lib/util/unknownText";
import type { Coords } from "../model/dayWeather";
import { forecastToSummary, proxyForecastDay, type DailyForecast, type WeatherSummary } from "../model/weatherCodes";
import { askMapsProxy } from "./placesClient";

const CACHE_MS = 5 * 60_000;
const TIMEOUT_MS = 8_000;
const forecastCache = new Map<string, { at: number; forecast: DailyForecast }>();

type Daily = Record<string, unknown[] | undefined>;

const first = (daily: Daily, name: string) => daily[name]?.[0];
const numberOr = (value: unknown, fallback: number) => (typeof value === "number" ? value : fallback);

async function daily(host: string, path: string, params: Record<string, string>): Promise<Daily | null> {
  try {
    const response = await fetch(`${host.replace(/\/+$/, "")}${path}?${new URLSearchParams(params)}`, {
      signal: AbortSignal.timeout(TIMEOUT_MS),
    });
    if (!response.ok) return null;
    const body = (await response.json()) as { daily?: Daily };
    return body.daily && (body.daily.temperature_2m_max?.length ?? 0) > 0 ? body.daily : null;
  } catch {
    return null;
  }
}

/** Whether any weather source is configured; without one the page says so. */
export const weatherConfigured = () => serviceSettings.weatherUrl !== "" || serviceSettings.climateUrl !== "";

export async function fetchWeather(lat: number, lon: number, date: string): Promise<DailyForecast | null> {
  const key = `${lat.toFixed(3)}_${lon.toFixed(3)}_${date}`;
  const cached = forecastCache.get(key);
  if (cached && Date.now() - cached.at < CACHE_MS) return cached.forecast;
  if (!serviceSettings.weatherUrl) return null;
  const result = await daily(serviceSettings.weatherUrl, "/v1/forecast", {
    latitude: String(lat),
    longitude: String(lon),
    daily: "temperature_2m_max,temperature_2m_min,precipitation_probability_max,wind_speed_10m_max,weather_code,sunrise,sunset",
    start_date: date,
    end_date: date,
    timezone: "auto",
  });
  if (!result) return null;
  const forecast: DailyForecast = {
    temperature_min: numberOr(first(result, "temperature_2m_min"), 0),
    temperature_max: numberOr(first(result, "temperature_2m_max"), 0),
    precipitation_probability: numberOr(first(result, "precipitation_probability_max"), 0),
    wind_speed_max: numberOr(first(result, "wind_speed_10m_max"), 0),
    weather_code: numberOr(first(result, "weather_code"), 0),
    sunrise: textOrNull(first(result, "sunrise")),
    sunset: textOrNull(first(result, "sunset")),
  };
  forecastCache.set(key, { at: Date.now(), forecast });
  return forecast;
}

export async function climateEstimate(coords: Coords, date: string): Promise<WeatherSummary | null> {
  if (!serviceSettings.climateUrl) return null;
  const result = await daily(serviceSettings.climateUrl, "/v1/climate", {
    latitude: String(coords.lat),
    longitude: String(coords.lon),
    start_date: date,
    end_date: date,
    daily: "temperature_2m_max,temperature_2m_min,windspeed_10m_max,relative_humidity_2m_mean",
    models: "CMCC_CM2_VHR4",
  });
  if (!result) return null;
  return forecastToSummary({
    temperature_min: numberOr(first(result, "temperature_2m_min"), 0),
    temperature_max: numberOr(first(result, "temperature_2m_max"), 0),
    wind_speed_max: numberOr(first(result, "windspeed_10m_max"), 0),
    precipitation_probability: 0,
    weather_code: 3,
    sunrise: null,
    sunset: null,
  });
}

export async function proxyForecast(coords: Coords, date: string): Promise<WeatherSummary | null> {
  const answer = await askMapsProxy({ action: "weather", lat: String(coords.lat), lon: String(coords.lon), days: "10" }, TIMEOUT_MS);
  const days = Array.isArray(answer?.forecastDays) ? answer.forecastDays : [];
  return (
    days
      .map(proxyForecastDay)
      .filter((day) => day !== null)
      .find((day) => day.date === date)?.summary ?? null
  );
}

export async function openMeteoSummary(coords: Coords, date: string): Promise<WeatherSummary | null> {
  const forecast = await fetchWeather(coords.lat, coords.lon, date);
  return forecast ? forecastToSummary(forecast) : null;
}
