import { describe, expect, it } from "vitest";

import {
  conditionTypeToWeatherCode,
  openMeteoDays,
  placeLabel,
  placeholderDay,
  proxyDay,
  weatherCodeCondition,
  weatherCodeIcon,
  weatherDayLabel,
} from "../weather";

describe("weather codes", () => {
  it.each([
    [0, "Clear", "sun"],
    [2, "Partly Cloudy", "cloud-sun"],
    [3, "Cloudy", "cloud-sun"],
    [48, "Fog", "cloud-drizzle"],
    [55, "Drizzle", "cloud-rain"],
    [81, "Rain", "cloud-rain"],
    [86, "Snow", "snowflake"],
    [99, "Thunderstorm", "cloud-lightning"],
    [-1, "Unknown", "cloud"],
  ])("code %i reads %s with the %s icon", (code, condition, icon) => {
    expect([weatherCodeCondition(code), weatherCodeIcon(code)]).toEqual([condition, icon]);
  });

  it.each([
    ["", 3],
    ["MOSTLY_SUNNY", 1],
    ["HEAVY_RAIN", 65],
    ["LIGHT_SNOW_SHOWERS", 71],
    ["SNOW", 71],
    ["FREEZING_RAIN", 66],
    ["SLEET", 66],
    ["THUNDERSTORM_WITH_RAIN", 95],
    ["SCATTERED_SHOWERS", 63],
    ["SMOKE", 45],
    ["SOMETHING_ELSE", 3],
  ])("the proxy's condition %s is code %i", (type, code) => {
    expect(conditionTypeToWeatherCode(type)).toBe(code);
  });
});

describe("day labels by the local calendar", () => {
  const now = new Date(2026, 2, 10, 23, 30);
  it.each([
    ["2026-03-10", 4, "Today"],
    ["2026-03-11", 0, "Tomorrow"],
    ["2026-03-20", 2, "Day 3"],
    ["2026-03-21", 5, "Day 6"],
  ])("%s at index %i is %s", (date, index, label) => {
    expect(weatherDayLabel(date, index, now)).toBe(label);
  });

  it("names the first two other dates by their weekday", () => {
    expect(weatherDayLabel("2026-03-16", 1, now)).toBe(new Date(2026, 2, 16).toLocaleDateString(undefined, { weekday: "short" }));
  });
});

describe("source answers", () => {
  it("reads a proxy day, its wind in metres per second", () => {
    const day = {
      interval: { startTime: "2026-03-12T07:00:00Z" },
      maxTemperature: { degrees: 21.4 },
      nighttimeForecast: { temperature: { degrees: 9 } },
      daytimeForecast: {
        wind: { speed: { value: 5 } },
        relativeHumidity: 40,
        weatherCondition: { type: "HEAVY_RAIN", description: { text: "Heavy rain" } },
      },
    };
    expect(proxyDay(day)).toEqual({
      date: "2026-03-12",
      tempMax: 21.4,
      tempMin: 9,
      windKph: 18,
      humidity: 40,
      condition: "Heavy rain",
      weatherCode: 65,
    });
    expect(proxyDay({ maxTemperature: { degrees: 3 } })).toBeNull();
  });

  it("reads recorded days under either code name and climate days as a forecast", () => {
    const daily = {
      time: ["2026-01-01"],
      weathercode: [61],
      temperature_2m_max: [8],
      temperature_2m_min: [2],
      windspeed_10m_max: [12],
      relative_humidity_2m_mean: [80],
    };
    expect(openMeteoDays(daily)).toEqual([
      { date: "2026-01-01", condition: "Rain", weatherCode: 61, tempMax: 8, tempMin: 2, windKph: 12, humidity: 80 },
    ]);
    expect(openMeteoDays({ ...daily, weathercode: undefined }, true)[0]).toMatchObject({ condition: "Forecast", weatherCode: 3 });
    expect(openMeteoDays(null)).toEqual([]);
  });

  it("has no figures for a date before the records begin", () => {
    expect(placeholderDay("1935-06-01", "Day 1")).toMatchObject({ condition: "Too far in the past", tempMax: null, weatherCode: -1 });
    expect(placeholderDay("2026-06-01", "Day 1").condition).toBe("Unavailable");
  });

  it.each([
    [{ address: { town: "Bath", village: "X" } }, "Bath"],
    [{ address: {}, display_name: "Somewhere, County, Country" }, "Somewhere, County"],
    [null, "51.38, -2.36"],
  ])("names the position from %o as %s", (answer, label) => {
    expect(placeLabel(answer, 51.3811, -2.359)).toBe(label);
  });
});
