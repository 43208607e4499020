// Weather codes (WMO, as the public forecast uses them) as labels and icons, the condition types of
// the maps proxy's forecast as codes, and every source turned into one summary.

export interface WeatherSummary {
  temp: number | null;
  tempMin: number | null;
  tempMax: number | null;
  conditions: string | null;
  icon: string | null;
  weatherCode: number | null;
  sunrise: string | null;
  sunset: string | null;
  precipitationProbability: number | null;
  windSpeedMax: number | null;
}

const CODE_TABLE: readonly { upTo: number; label: string; icon: string }[] = [
  { upTo: 0, label: "Clear sky", icon: "Sun" },
  { upTo: 3, label: "Partly cloudy", icon: "CloudSun" },
  { upTo: 48, label: "Fog", icon: "CloudFog" },
  { upTo: 57, label: "Drizzle", icon: "CloudDrizzle" },
  { upTo: 67, label: "Rain", icon: "CloudRain" },
  { upTo: 77, label: "Snow", icon: "Snowflake" },
  { upTo: 82, label: "Rain showers", icon: "CloudRainWind" },
  { upTo: 86, label: "Snow showers", icon: "CloudSnow" },
];

function codeRow(code: number): { label: string; icon: string } {
  if (code >= 95) return { label: "Thunderstorm", icon: "CloudLightning" };
  const row = code >= 0 ? CODE_TABLE.find((entry) => code <= entry.upTo) : undefined;
  return row ?? { label: "Unknown", icon: "Thermometer" };
}

export const weatherCodeToLabel = (code: number) => codeRow(code).label;
export const weatherCodeToIcon = (code: number) => codeRow(code).icon;

/** The codes a manual entry offers, one per icon. */
export const MANUAL_WEATHER_CODES = [0, 2, 45, 51, 61, 80, 71, 85, 95] as const;

/** The manual choice that shows a stored code: the first with the same icon, else 2. */
export function manualChoiceForCode(code: number | null | undefined): number {
  if (typeof code !== "number") return 2;
  const icon = weatherCodeToIcon(code);
  return MANUAL_WEATHER_CODES.find((choice) => weatherCodeToIcon(choice) === icon) ?? 2;
}

// Snow, freezing rain, hail and thunder are tested before rain: "SNOW_SHOWERS" is snow and
// "THUNDERSTORM_WITH_RAIN" is a thunderstorm, never plain rain.
const CONDITION_RULES: readonly [readonly string[], number][] = [
  [["MOSTLY_CLEAR", "MOSTLY_SUNNY"], 1],
  [["PARTLY_CLOUDY", "PARTLY_SUNNY"], 2],
  [["HAIL"], 96],
  [["THUNDERSTORM", "THUNDER"], 95],
  [["FREEZING", "SLEET"], 66],
  [["SNOW", "BLIZZARD"], 71],
  [["DRIZZLE"], 51],
  [["LIGHT_RAIN"], 61],
  [["HEAVY_RAIN"], 65],
  [["RAIN", "SHOWERS"], 63],
  [["CLEAR", "SUNNY"], 0],
  [["CLOUDY", "OVERCAST"], 3],
  [["FOGGY", "FOG"], 45],
  [["WINDY", "BREEZY"], 2],
  [["HAZE", "SMOKE", "DUST"], 45],
];

export function conditionTypeToCode(type: string | null | undefined): number {
  const upper = (type ?? "").toUpperCase();
  if (upper === "") return 3;
  return CONDITION_RULES.find(([words]) => words.some((word) => upper.includes(word)))?.[1] ?? 3;
}

const round = (value: number | null | undefined) => (typeof value === "number" && Number.isFinite(value) ? Math.round(value) : null);

function meanOf(max: number | null, min: number | null): number | null {
  if (max !== null && min !== null) return Math.round((max + min) / 2);
  return round(max ?? min);
}

export interface DailyForecast {
  temperature_min: number;
  temperature_max: number;
  precipitation_probability: number;
  wind_speed_max: number;
  weather_code: number;
  sunrise: string | null;
  sunset: string | null;
}

export function forecastToSummary(forecast: DailyForecast): WeatherSummary {
  return {
    temp: Math.round((forecast.temperature_min + forecast.temperature_max) / 2),
    tempMin: Math.round(forecast.temperature_min),
    tempMax: Math.round(forecast.temperature_max),
    conditions: weatherCodeToLabel(forecast.weather_code),
    icon: weatherCodeToIcon(forecast.weather_code),
    weatherCode: forecast.weather_code,
    sunrise: forecast.sunrise,
    sunset: forecast.sunset,
    precipitationProbability: forecast.precipitation_probability,
    windSpeedMax: forecast.wind_speed_max,
  };
}

type Json = Record<string, unknown>;
const at = (value: unknown, ...path: string[]): unknown =>
  path.reduce<unknown>((node, key) => (node !== null && typeof node === "object" ? (node as Json)[key] : undefined), value);
const num = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : null);
const str = (value: unknown) => (typeof value === "string" && value !== "" ? value : null);

/** One day of the maps proxy's forecast as {date, summary}; null without a date. */
export function proxyForecastDay(day: unknown): { date: string; summary: WeatherSummary } | null {
  const date = str(at(day, "interval", "startTime"))?.slice(0, 10);
  if (!date) return null;
  const daytime = at(day, "daytimeForecast");
  const max = num(at(day, "maxTemperature", "degrees")) ?? num(at(daytime, "temperature", "degrees"));
  const min = num(at(day, "minTemperature", "degrees")) ?? num(at(day, "nighttimeForecast", "temperature", "degrees"));
  const type = str(at(daytime, "weatherCondition", "type")) ?? str(at(day, "weatherCondition", "type")) ?? "";
  const code = conditionTypeToCode(type);
  const wind = num(at(daytime, "wind", "speed", "value")) ?? num(at(day, "wind", "speed", "value"));
  return {
    date,
    summary: {
      temp: meanOf(max, min),
      tempMin: round(min),
      tempMax: round(max),
      conditions:
        str(at(daytime, "weatherCondition", "description", "text")) ??
        str(at(day, "weatherCondition", "description", "text")) ??
        weatherCodeToLabel(code),
      icon: weatherCodeToIcon(code),
      weatherCode: code,
      sunrise: str(at(day, "sunEvents", "sunriseTime")),
      sunset: str(at(day, "sunEvents", "sunsetTime")),
      precipitationProbability: num(at(daytime, "precipitation", "probability", "percent")),
      windSpeedMax: wind === null ? null : Math.round(wind * 3.6),
    },
  };
}

export interface ManualWeatherValues {
  weatherCode: number | null;
  tempMax: number | null;
  tempMin: number | null;
  conditions: string | null;
}

/** The summary stored for a manual entry. */
export function manualSummary(values: ManualWeatherValues): WeatherSummary {
  const code = values.weatherCode;
  const typed = values.conditions?.trim() ?? "";
  return {
    temp: meanOf(values.tempMax, values.tempMin),
    tempMin: values.tempMin,
    tempMax: values.tempMax,
    conditions: typed || (code !== null ? weatherCodeToLabel(code) : null),
    icon: code !== null ? weatherCodeToIcon(code) : null,
    weatherCode: code,
    sunrise: null,
    sunset: null,
    precipitationProbability: null,
    windSpeedMax: null,
  };
}
