import { afterEach, describe, expect, it, vi } from "vitest";

import type { SourceDay } from "../../model/weather";

const backend = vi.hoisted(() => ({ shootDays: [] as { id: string; date: string }[], callsheets: [] as unknown[] }));
const sources = vi.hoisted(() => ({
  proxyForecastDays: vi.fn(),
  archiveDays: vi.fn(),
  forecastDays: vi.fn(),
  climateDays: vi.fn(),
}));

vi.mock("@/lib/backend/supabase", () => {
  const answer = (table: string) => ({ data: table === "shoot_days" ? backend.shootDays : backend.callsheets, error: null });
  const query = (table: string) => {
    const chain = {
      select: () => chain,
      eq: () => chain,
      order: () => chain,
      then: (done: (v: unknown) => unknown) => Promise.resolve(answer(table)).then(done),
    };
    return chain;
  };
  return { supabase: { from: query } };
});
vi.mock("../weatherSources", () => sources);

const { fetchOverviewWeather, ALL_SOURCES_FAILED } = await import("../useOverviewWeather");

const now = new Date(2026, 2, 10, 9, 0);
const day = (date: string, patch: Partial<SourceDay> = {}): SourceDay => ({
  date,
  condition: "Clear",
  weatherCode: 0,
  tempMax: 20,
  tempMin: 10,
  windKph: 5,
  humidity: 50,
  ...patch,
});
const dates = (...list: string[]) => list.map((date, i) => ({ id: `d${i}`, date }));

describe("fetchOverviewWeather", () => {
  afterEach(() => {
    for (const source of Object.values(sources)) source.mockReset();
  });

  it("has no result without shoot days", async () => {
    backend.shootDays = [];
    expect(await fetchOverviewWeather("p1", null, now)).toBeNull();
  });

  it("takes the proxy's days first, then recorded, forecast and climate days, and keeps the first seven dates", async () => {
    backend.shootDays = dates(
      "2026-03-01",
      "2026-03-10",
      "2026-03-12",
      "2026-04-19",
      "2026-03-13",
      "2026-03-14",
      "2026-03-15",
      "2026-03-16",
      "2026-03-17",
    );
    backend.callsheets = [];
    sources.proxyForecastDays.mockResolvedValue([day("2026-03-10", { weatherCode: 65, condition: "Heavy rain" })]);
    sources.archiveDays.mockResolvedValue([day("2026-03-01")]);
    sources.forecastDays.mockResolvedValue([day("2026-03-12"), day("2026-03-10", { condition: "ignored" })]);
    sources.climateDays.mockResolvedValue([day("2026-04-19", { condition: "Forecast", weatherCode: 3 })]);
    const weather = await fetchOverviewWeather("p1", null, now);
    expect(sources.archiveDays).toHaveBeenCalledWith(expect.objectContaining({ label: "Los Angeles, CA" }), "2026-03-01", "2026-03-01");
    expect(sources.climateDays).toHaveBeenCalledWith(expect.anything(), "2026-04-19", "2026-04-19");
    expect(weather?.days.map((d) => [d.date, d.label, d.condition])).toEqual([
      ["2026-03-01", expect.any(String), "Clear"],
      ["2026-03-10", "Today", "Heavy rain"],
      ["2026-03-12", "Day 3", "Clear"],
      ["2026-03-13", "Day 4", "Unavailable"],
      ["2026-03-14", "Day 5", "Unavailable"],
      ["2026-03-15", "Day 6", "Unavailable"],
      ["2026-03-16", "Day 7", "Unavailable"],
    ]);
    expect(weather?.hasRain).toBe(true);
  });

  it("uses the call sheet of one of the project's days that has coordinates", async () => {
    backend.shootDays = dates("2026-03-12");
    backend.callsheets = [
      { shoot_day_id: "elsewhere", lat: 1, lon: 1, location_name: "Old", address: null },
      { shoot_day_id: "d0", lat: 48.85, lon: 2.35, location_name: "", address: "Quai de Conti, Paris" },
    ];
    sources.proxyForecastDays.mockResolvedValue([day("2026-03-12")]);
    expect(await fetchOverviewWeather("p1", null, now)).toMatchObject({ locationLabel: "Quai de Conti, Paris", lat: 48.85, lon: 2.35 });
  });

  it("asks no source for a date before any records and shows it as too far in the past", async () => {
    backend.shootDays = dates("1935-06-01");
    const weather = await fetchOverviewWeather("p1", { lat: 1, lon: 2, label: "Here" }, now);
    expect(weather?.days.map((d) => [d.date, d.condition, d.tempMax])).toEqual([["1935-06-01", "Too far in the past", null]]);
    for (const source of Object.values(sources)) expect(source).not.toHaveBeenCalled();
  });

  it("asks the archive only for recorded dates beside a date before any records", async () => {
    backend.shootDays = dates("1935-06-01", "2026-03-01");
    sources.proxyForecastDays.mockResolvedValue(null);
    sources.archiveDays.mockResolvedValue([day("2026-03-01")]);
    const weather = await fetchOverviewWeather("p1", { lat: 1, lon: 2, label: "Here" }, now);
    expect(sources.archiveDays).toHaveBeenCalledWith(expect.anything(), "2026-03-01", "2026-03-01");
    expect(weather?.days.map((d) => d.condition)).toEqual(["Too far in the past", "Clear"]);
  });

  it("fails only when no source had anything", async () => {
    backend.shootDays = dates("2026-03-12");
    sources.proxyForecastDays.mockResolvedValue(null);
    sources.forecastDays.mockResolvedValue([]);
    await expect(fetchOverviewWeather("p1", { lat: 1, lon: 2, label: "Here" }, now)).rejects.toThrow(ALL_SOURCES_FAILED);
  });
});
