// The weather widget's rules: condition texts and icons of weather codes, day labels, and the
// sources' answers turned into one day each.
import { addDays, format } from "date-fns";

import { conditionTypeToCode } from "@/features/schedule/model/weatherCodes";
import { calendarDay } from "./schedule";

export interface WeatherForecastDay {
  date: string;
  label: string;
  condition: string;
  tempMax: number | null;
  tempMin: number | null;
  windKph: number | null;
  humidity: number | null;
  weatherCode: number;
}

export const RAIN_CODES: ReadonlySet<number> = new Set([51, 53, 55, 56, 57, 61, 63, 65, 66, 67, 80, 81, 82]);
const SNOW_CODES: ReadonlySet<number> = new Set([71, 73, 75, 77, 85, 86]);
const STORM_CODES: ReadonlySet<number> = new Set([95, 96, 99]);

export const isRainCode = (code: number) => RAIN_CODES.has(code);

export function weatherCodeCondition(code: number): string {
  if (code === 0) return "Clear";
  if (code === 1 || code === 2) return "Partly Cloudy";
  if (code === 3) return "Cloudy";
  if (code === 45 || code === 48) return "Fog";
  if ([51, 53, 55, 56, 57].includes(code)) return "Drizzle";
  if (RAIN_CODES.has(code)) return "Rain";
  if (SNOW_CODES.has(code)) return "Snow";
  if (STORM_CODES.has(code)) return "Thunderstorm";
  return "Unknown";
}

export function weatherCodeIcon(code: number): string {
  if (code === 0) return "sun";
  if (code >= 1 && code <= 3) return "cloud-sun";
  if (RAIN_CODES.has(code)) return "cloud-rain";
  if (SNOW_CODES.has(code)) return "snowflake";
  if (STORM_CODES.has(code)) return "cloud-lightning";
  if (code === 45 || code === 48) return "cloud-drizzle";
  return "cloud";
}

// Snow, sleet and freezing rain are matched before rain, so "LIGHT_SNOW_SHOWERS" is snow.
export const conditionTypeToWeatherCode = conditionTypeToCode;

export const localDay = (date: Date) => format(date, "yyyy-MM-dd");

/** "Today" and "Tomorrow" by the local calendar, then "Day <n>" from the third date, else the weekday. */
export function weatherDayLabel(date: string, index: number, now: Date): string {
  if (date === localDay(now)) return "Today";
  if (date === localDay(addDays(now, 1))) return "Tomorrow";
  if (index > 1) return `Day ${index + 1}`;
  return calendarDay(date).toLocaleDateString(undefined, { weekday: "short" });
}

type Json = Record<string, unknown>;
const at = (value: unknown, ...path: string[]): unknown =>
  path.reduce<unknown>((node, key) => (node !== null && typeof node === "object" ? (node as Json)[key] : undefined), value);
const num = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);
const text = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);

export type SourceDay = Omit<WeatherForecastDay, "label">;

/** One day of the maps proxy's forecast; its wind speeds are metres per second. */
export function proxyDay(day: unknown): SourceDay | null {
  const date = text(at(day, "interval", "startTime"))?.slice(0, 10);
  if (!date) return null;
  const daytime = at(day, "daytimeForecast");
  const type = text(at(daytime, "weatherCondition", "type")) ?? text(at(day, "weatherCondition", "type")) ?? "";
  const wind = num(at(daytime, "wind", "speed", "value")) ?? num(at(day, "wind", "speed", "value")) ?? 0;
  return {
    date,
    tempMax: num(at(day, "maxTemperature", "degrees")) ?? num(at(daytime, "temperature", "degrees")) ?? 0,
    tempMin: num(at(day, "minTemperature", "degrees")) ?? num(at(day, "nighttimeForecast", "temperature", "degrees")) ?? 0,
    windKph: wind * 3.6,
    humidity: num(at(daytime, "relativeHumidity")) ?? num(at(day, "relativeHumidity")) ?? 0,
    condition:
      text(at(daytime, "weatherCondition", "description", "text")) ?? text(at(day, "weatherCondition", "description", "text")) ?? "Unknown",
    weatherCode: conditionTypeToWeatherCode(type),
  };
}

/** The days of an Open-Meteo "daily" block; the climate model has no codes and says "Forecast". */
export function openMeteoDays(daily: unknown, climate = false): SourceDay[] {
  const times = at(daily, "time");
  if (!Array.isArray(times)) return [];
  const column = (name: string) => at(daily, name);
  const value = (name: string, i: number) => {
    const list = column(name);
    return Array.isArray(list) ? (num(list[i]) ?? 0) : 0;
  };
  const codes = column("weather_code") ?? column("weathercode");
  return times.flatMap((time, i) => {
    const date = text(time)?.slice(0, 10);
    if (!date) return [];
    const code = climate ? 3 : Array.isArray(codes) ? (num(codes[i]) ?? -1) : -1;
    return [
      {
        date,
        condition: climate ? "Forecast" : weatherCodeCondition(code),
        weatherCode: code,
        tempMax: value("temperature_2m_max", i),
        tempMin: value("temperature_2m_min", i),
        windKph: value("windspeed_10m_max", i),
        humidity: value("relative_humidity_2m_mean", i),
      },
    ];
  });
}

/** Recorded weather begins here: no source has anything for an earlier date. */
const RECORDS_START = "1940-01-01";
export const isBeforeRecords = (date: string) => date < RECORDS_START;

export const placeholderDay = (date: string, label: string): WeatherForecastDay => ({
  date,
  label,
  condition: isBeforeRecords(date) ? "Too far in the past" : "Unavailable",
  tempMax: null,
  tempMin: null,
  windKph: null,
  humidity: null,
  weatherCode: -1,
});

export const hasValues = (day: WeatherForecastDay) => day.tempMax !== null || day.tempMin !== null;

/** A position's place name: the city, town or village, else the first two parts of the name, else the coordinates. */
export function placeLabel(answer: unknown, lat: number, lon: number): string {
  const address = at(answer, "address");
  const named = text(at(address, "city")) ?? text(at(address, "town")) ?? text(at(address, "village"));
  if (named) return named;
  const display = text(at(answer, "display_name"));
  if (display) {
    return display
      .split(",")
      .slice(0, 2)
      .map((part) => part.trim())
      .join(", ");
  }
  return `${lat.toFixed(2)}, ${lon.toFixed(2)}`;
}
