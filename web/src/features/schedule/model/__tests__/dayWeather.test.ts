import { describe, expect, it, vi } from "vitest";

import { resolveDayWeather, shouldRemember, type StoredDayWeather, type WeatherSources } from "../dayWeather";
import {
  conditionTypeToCode,
  manualChoiceForCode,
  manualSummary,
  proxyForecastDay,
  weatherCodeToIcon,
  weatherCodeToLabel,
  type WeatherSummary,
} from "../weatherCodes";

const summary = (temp: number): WeatherSummary => ({
  temp,
  tempMin: temp,
  tempMax: temp,
  conditions: "Rain",
  icon: "CloudRain",
  weatherCode: 61,
  sunrise: null,
  sunset: null,
  precipitationProbability: null,
  windSpeedMax: null,
});
const stored = (fields: Partial<StoredDayWeather>): StoredDayWeather => ({
  resolved_lat: 51.5,
  resolved_lon: -0.12,
  weather_date: "2027-03-01",
  last_known: summary(9),
  last_known_source: "open-meteo",
  last_known_captured_at: "2027-03-01T06:00:00Z",
  manual_override: null,
  ...fields,
});
const sources = (overrides: Partial<WeatherSources> = {}): WeatherSources => ({
  proxyForecast: vi.fn(async () => null),
  openMeteoForecast: vi.fn(async () => summary(14)),
  climate: vi.fn(async () => summary(11)),
  ...overrides,
});
const now = new Date(2027, 2, 10, 9, 0);
const coords = { lat: 51.5, lon: -0.12 };

describe("which weather a day shows", () => {
  it("shows a manual entry for a past day even with a stored forecast", async () => {
    const result = await resolveDayWeather({
      date: "2027-03-01",
      coords,
      stored: stored({ manual_override: summary(30) }),
      now,
      sources: sources(),
    });
    expect(result).toMatchObject({ source: "manual", payload: { temp: 30 } });
  });

  it.each([
    ["the stored forecast of that day and place", stored({}), "last-known", false],
    ["a forecast stored for another date", stored({ weather_date: "2027-02-28" }), "none", true],
    ["a forecast stored for another place", stored({ resolved_lat: 40 }), "none", true],
    ["nothing stored", null, "none", false],
  ])("a past day with %s reads %s", async (_, row, source, stale) => {
    const result = await resolveDayWeather({ date: "2027-03-01", coords, stored: row, now, sources: sources() });
    expect(result).toMatchObject({ source, stale, allowManual: true });
  });

  it("forecasts up to ten days ahead, then estimates the climate", async () => {
    const near = sources({ proxyForecast: vi.fn(async () => summary(16)) });
    expect(await resolveDayWeather({ date: "2027-03-20", coords, stored: null, now, sources: near })).toMatchObject({
      source: "google",
      payload: { temp: 16 },
    });
    const fallback = sources();
    expect(await resolveDayWeather({ date: "2027-03-20", coords, stored: null, now, sources: fallback })).toMatchObject({
      source: "open-meteo",
    });
    const far = sources();
    expect(await resolveDayWeather({ date: "2027-03-21", coords, stored: null, now, sources: far })).toMatchObject({ source: "climate" });
    expect(far.proxyForecast).not.toHaveBeenCalled();
  });

  it("offers manual entry when no source answers or the day has no place", async () => {
    const silent = sources({ openMeteoForecast: vi.fn(async () => null) });
    expect(await resolveDayWeather({ date: "2027-03-12", coords, stored: null, now, sources: silent })).toMatchObject({
      source: "none",
      allowManual: true,
    });
    expect(await resolveDayWeather({ date: "2027-03-12", coords: null, stored: null, now, sources: sources() })).toMatchObject({
      source: "none",
      allowManual: true,
    });
    expect(await resolveDayWeather({ date: null, coords, stored: null, now, sources: sources() })).toMatchObject({
      source: "none",
      allowManual: false,
    });
  });

  it("takes today from the local calendar, not UTC", async () => {
    // Just after local midnight on the 10th; in UTC it may still be the 9th. The 9th is past here.
    const justAfterMidnight = new Date(2027, 2, 10, 0, 5);
    const result = await resolveDayWeather({ date: "2027-03-09", coords, stored: null, now: justAfterMidnight, sources: sources() });
    expect(result.source).toBe("none");
    const today = await resolveDayWeather({ date: "2027-03-10", coords, stored: null, now: justAfterMidnight, sources: sources() });
    expect(today.source).toBe("open-meteo");
  });

  it("remembers a forecast at most hourly for one day and place", () => {
    const row = stored({ weather_date: "2027-03-12", last_known_captured_at: new Date(now.getTime() - 30 * 60_000).toISOString() });
    expect(shouldRemember(row, "2027-03-12", coords, now)).toBe(false);
    expect(shouldRemember(row, "2027-03-12", { lat: 48.85, lon: 2.35 }, now)).toBe(true);
    expect(
      shouldRemember({ ...row, last_known_captured_at: new Date(now.getTime() - 61 * 60_000).toISOString() }, "2027-03-12", coords, now),
    ).toBe(true);
    expect(shouldRemember(null, "2027-03-12", coords, now)).toBe(true);
  });
});

describe("weather codes and conditions", () => {
  it.each([
    [0, "Clear sky", "Sun"],
    [2, "Partly cloudy", "CloudSun"],
    [45, "Fog", "CloudFog"],
    [61, "Rain", "CloudRain"],
    [71, "Snow", "Snowflake"],
    [80, "Rain showers", "CloudRainWind"],
    [90, "Unknown", "Thermometer"],
    [96, "Thunderstorm", "CloudLightning"],
  ])("code %i is %s (%s)", (code, label, icon) => {
    expect([weatherCodeToLabel(code), weatherCodeToIcon(code)]).toEqual([label, icon]);
  });

  it.each([
    ["", 3],
    ["MOSTLY_SUNNY", 1],
    ["HEAVY_RAIN", 65],
    ["LIGHT_RAIN", 61],
    ["RAIN_SHOWERS", 63],
    ["SNOW_SHOWERS", 71],
    ["RAIN_AND_SNOW", 71],
    ["LIGHT_FREEZING_RAIN", 66],
    ["THUNDERSTORM_WITH_RAIN", 95],
    ["SCATTERED_THUNDERSTORMS", 95],
    ["HAIL_SHOWERS", 96],
    ["CLEAR", 0],
    ["WINDY", 2],
    ["SOMETHING_NEW", 3],
  ])("the condition type %j is code %i", (type, code) => {
    expect(conditionTypeToCode(type)).toBe(code);
  });

  it("reads a forecast day of the maps proxy", () => {
    const day = proxyForecastDay({
      interval: { startTime: "2027-03-12T06:00:00Z" },
      daytimeForecast: {
        weatherCondition: { type: "LIGHT_RAIN", description: { text: "Light rain" } },
        wind: { speed: { value: 5 } },
        precipitation: { probability: { percent: 70 } },
      },
      maxTemperature: { degrees: 14.6 },
      nighttimeForecast: { temperature: { degrees: 7.2 } },
      sunEvents: { sunriseTime: "06:11", sunsetTime: "18:02" },
    });
    expect(day).toEqual({
      date: "2027-03-12",
      summary: {
        temp: 11,
        tempMin: 7,
        tempMax: 15,
        conditions: "Light rain",
        icon: "CloudRain",
        weatherCode: 61,
        sunrise: "06:11",
        sunset: "18:02",
        precipitationProbability: 70,
        windSpeedMax: 18,
      },
    });
    expect(proxyForecastDay({ maxTemperature: { degrees: 3 } })).toBeNull();
  });

  it("stores a manual entry's mean, and the code's label without typed conditions", () => {
    expect(manualSummary({ weatherCode: null, tempMax: 24, tempMin: null, conditions: null })).toMatchObject({
      temp: 24,
      conditions: null,
      icon: null,
    });
    expect(manualSummary({ weatherCode: 61, tempMax: 20, tempMin: 11, conditions: "  " })).toMatchObject({
      temp: 16,
      conditions: "Rain",
      icon: "CloudRain",
    });
    expect([manualChoiceForCode(63), manualChoiceForCode(null), manualChoiceForCode(90)]).toEqual([61, 2, 2]);
  });
});
