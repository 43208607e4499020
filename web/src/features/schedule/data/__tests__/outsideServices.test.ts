// The public geocoder and weather services as the page asks them, against a local stand-in
// server, signed out (so the maps proxy is not asked).
import { createServer, type IncomingMessage, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

let server: Server;
let base = "";
const asked: { path: string; query: Record<string, string> }[] = [];
const answers = new Map<string, { status: number; body: unknown }>();

beforeAll(async () => {
  server = createServer((req: IncomingMessage, res) => {
    const url = new URL(req.url ?? "/", "http://stand-in");
    asked.push({ path: url.pathname, query: Object.fromEntries(url.searchParams) });
    const answer = answers.get(url.pathname) ?? { status: 404, body: {} };
    res.writeHead(answer.status, { "content-type": "application/json", "access-control-allow-origin": "*" });
    res.end(JSON.stringify(answer.body));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  base = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});
afterAll(() => new Promise<void>((resolve) => server.close(() => resolve())));

beforeEach(() => {
  asked.length = 0;
  answers.clear();
  localStorage.clear();
  vi.resetModules();
});

async function load(settings: Record<string, string>) {
  for (const [name, value] of Object.entries(settings)) vi.stubEnv(name, value);
  const places = await import("../placesClient");
  const weather = await import("../weatherClient");
  return { ...places, ...weather };
}

describe("the public geocoder", () => {
  it("finds an address once and answers its other spellings from the cache", async () => {
    const { geocodeAddress } = await load({ VITE_GEOCODER_URL: `${base}/search` });
    answers.set("/search", { status: 200, body: [{ lat: "51.5072", lon: "-0.1276" }] });
    expect(await geocodeAddress("  10 Downing   Street ")).toEqual({ lat: 51.5072, lon: -0.1276 });
    expect(await geocodeAddress("10 downing street")).toEqual({ lat: 51.5072, lon: -0.1276 });
    expect(asked).toEqual([{ path: "/search", query: { format: "json", limit: "1", q: "  10 Downing   Street " } }]);
  });

  it("gives nothing and caches nothing for an empty or failed answer, and asks nobody without a setting", async () => {
    const { geocodeAddress } = await load({ VITE_GEOCODER_URL: `${base}/search` });
    answers.set("/search", { status: 200, body: [] });
    expect(await geocodeAddress("Nowhere Lane")).toBeNull();
    answers.set("/search", { status: 503, body: {} });
    expect(await geocodeAddress("Nowhere Lane")).toBeNull();
    expect(asked).toHaveLength(2);
    expect(localStorage.getItem("reelmark_geocode_cache")).toBeNull();

    vi.resetModules();
    const unset = await load({ VITE_GEOCODER_URL: "" });
    expect(await unset.geocodeAddress("Nowhere Lane")).toBeNull();
    expect(asked).toHaveLength(2);
  });
});

describe("the public forecast", () => {
  const daily = { temperature_2m_max: [18.4], temperature_2m_min: [9.6], weather_code: [61], sunrise: ["2027-05-03T05:31"] };

  it("reads a day's forecast, fills what is missing and keeps it for a while", async () => {
    const { fetchWeather, openMeteoSummary } = await load({ VITE_WEATHER_URL: base });
    answers.set("/v1/forecast", { status: 200, body: { daily } });
    expect(await fetchWeather(51.5, -0.12, "2027-05-03")).toEqual({
      temperature_min: 9.6,
      temperature_max: 18.4,
      precipitation_probability: 0,
      wind_speed_max: 0,
      weather_code: 61,
      sunrise: "2027-05-03T05:31",
      sunset: null,
    });
    expect(await openMeteoSummary({ lat: 51.5, lon: -0.12 }, "2027-05-03")).toMatchObject({
      temp: 14,
      conditions: "Rain",
      icon: "CloudRain",
    });
    expect(asked).toHaveLength(1);
    expect(asked[0]?.query).toMatchObject({ start_date: "2027-05-03", end_date: "2027-05-03", timezone: "auto" });
  });

  it("gives nothing for an answer without temperatures and asks again next time", async () => {
    const { fetchWeather } = await load({ VITE_WEATHER_URL: base });
    answers.set("/v1/forecast", { status: 200, body: { daily: { temperature_2m_max: [] } } });
    expect(await fetchWeather(1, 2, "2027-05-03")).toBeNull();
    expect(await fetchWeather(1, 2, "2027-05-03")).toBeNull();
    expect(asked).toHaveLength(2);
  });

  it("estimates a far day's climate as partly cloudy without rain", async () => {
    const { climateEstimate, weatherConfigured } = await load({ VITE_CLIMATE_URL: base, VITE_WEATHER_URL: "" });
    answers.set("/v1/climate", {
      status: 200,
      body: { daily: { temperature_2m_max: [21], temperature_2m_min: [12], windspeed_10m_max: [14] } },
    });
    expect(await climateEstimate({ lat: 1, lon: 2 }, "2027-09-01")).toMatchObject({
      weatherCode: 3,
      conditions: "Partly cloudy",
      precipitationProbability: 0,
      tempMax: 21,
    });
    expect(asked[0]?.query).toMatchObject({ models: "CMCC_CM2_VHR4" });
    expect(weatherConfigured()).toBe(true);
  });
});
