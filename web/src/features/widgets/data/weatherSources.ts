// The outside weather sources of the weather widget: the maps proxy's forecast, Open-Meteo's
// recorded, forecast and climate days, and the reverse geocoder. Each answers nothing on failure.
import { askMapsProxy } from "@/features/schedule/data/placesClient";
import { serviceSettings } from "@/lib/deployment/serviceSettings";
import { openMeteoDays, placeLabel, proxyDay, type SourceDay } from "../model/weather";

const TIMEOUT_MS = 8_000;
const DAILY = "weather_code,temperature_2m_max,temperature_2m_min,windspeed_10m_max,relative_humidity_2m_mean";

export interface Position {
  lat: number;
  lon: number;
}

async function getJson(host: string, path: string, params: Record<string, string>, init?: RequestInit): Promise<unknown> {
  if (!host) return null;
  try {
    const response = await fetch(`${host.replace(/\/+$/, "")}${path}?${new URLSearchParams(params)}`, init);
    return response.ok ? await response.json() : null;
  } catch {
    return null;
  }
}

const withTimeout = (): RequestInit => ({ signal: AbortSignal.timeout(TIMEOUT_MS) });
const where = (p: Position) => ({ latitude: String(p.lat), longitude: String(p.lon) });

export async function proxyForecastDays(p: Position): Promise<SourceDay[] | null> {
  const answer = await askMapsProxy({ action: "weather", lat: String(p.lat), lon: String(p.lon), days: "10" }, TIMEOUT_MS);
  const days = Array.isArray(answer?.forecastDays) ? answer.forecastDays.map(proxyDay).filter((d) => d !== null) : [];
  return days.length ? days : null;
}

export async function archiveDays(p: Position, first: string, last: string): Promise<SourceDay[]> {
  const answer = await getJson(
    serviceSettings.weatherArchiveUrl,
    "/v1/archive",
    { ...where(p), start_date: first, end_date: last, daily: DAILY, timezone: "auto" },
    withTimeout(),
  );
  return openMeteoDays((answer as { daily?: unknown } | null)?.daily);
}

export async function forecastDays(p: Position): Promise<SourceDay[]> {
  const answer = await getJson(
    serviceSettings.weatherUrl,
    "/v1/forecast",
    { ...where(p), daily: DAILY, timezone: "auto", forecast_days: "16" },
    withTimeout(),
  );
  return openMeteoDays((answer as { daily?: unknown } | null)?.daily);
}

export async function climateDays(p: Position, first: string, last: string): Promise<SourceDay[]> {
  const answer = await getJson(
    serviceSettings.climateUrl,
    "/v1/climate",
    {
      ...where(p),
      start_date: first,
      end_date: last,
      daily: "temperature_2m_max,temperature_2m_min,windspeed_10m_max,relative_humidity_2m_mean",
      models: "CMCC_CM2_VHR4",
    },
    withTimeout(),
  );
  return openMeteoDays((answer as { daily?: unknown } | null)?.daily, true);
}

export async function reverseGeocodeLabel(lat: number, lon: number): Promise<string> {
  const answer = await getJson(
    serviceSettings.reverseGeocoderUrl,
    "/reverse",
    { format: "json", lat: String(lat), lon: String(lon), zoom: "10" },
    { headers: { "User-Agent": "Reelmark/1.0" } },
  );
  return placeLabel(answer, lat, lon);
}
