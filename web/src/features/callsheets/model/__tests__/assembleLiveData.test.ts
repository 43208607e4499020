import { describe, expect, it } from "vitest";

import { assembleLiveData, callsheetBrand, nextShootDayAfter, type LiveDataSources } from "../assembleLiveData";
import { serializeNotes, defaultCallsheetMeta } from "../callsheetMeta";
import { dayTimeline, SCENES, SHOTS } from "./fixtures";

function sources(patch: Partial<LiveDataSources> = {}): LiveDataSources {
  return {
    callsheet: {
      id: "cs",
      project_id: "p",
      shoot_day_id: "d1",
      title: "Ferry",
      status: "draft",
      general_call_time: "08:00",
      location_name: null,
      address: null,
      lat: null,
      lon: null,
      notes: serializeNotes("", { ...defaultCallsheetMeta(), dayNumber: 2, totalDays: 3 }),
      layout: null,
      departments: [],
      created_at: "",
      updated_at: "",
    },
    canonical: true,
    shootDay: { date: "2031-03-04", general_call_time: "09:30:00" },
    dayLocations: [{ id: "l1", name: "Pier", address: null, lat: 1, lon: 2 }],
    scenes: SCENES,
    shots: SHOTS,
    crew: [],
    cast: [],
    weather: null,
    brand: null,
    project: null,
    nextShootDay: null,
    nextDayScheduleRows: [],
    timeline: dayTimeline(),
    roster: { cast: [], crew: [] },
    castRows: new Map(),
    crewRows: new Map(),
    sceneSplit: [],
    shotCastLinks: [],
    ...patch,
  };
}

describe("assembleLiveData", () => {
  it("follows the day under the canonical schedule: its call, timeline and roster", () => {
    const data = assembleLiveData(sources());
    expect(data.callsheet).toMatchObject({ general_call_time: "09:30", date: "2031-03-04", day_number: 2, total_days: 3 });
    expect(data.meta.locations.map((location) => location.name)).toEqual(["Pier"]);
    expect(data.currentDayTimeline).not.toBeNull();
    expect(data.currentDayRoster).toEqual({ cast: [], crew: [] });
    expect(data.currentDayCastRows).toEqual(new Map());
  });

  it("keeps the sheet's own call and no day model with the switch off, and null for a day without a call", () => {
    const own = assembleLiveData(sources({ canonical: false }));
    expect(own.callsheet.general_call_time).toBe("08:00");
    expect([own.currentDayTimeline, own.currentDayRoster, own.currentDayCastRows, own.currentDaySceneSplit]).toEqual([
      null,
      null,
      null,
      null,
    ]);
    expect(assembleLiveData(sources({ shootDay: { date: "2031-03-04", general_call_time: null } })).callsheet.general_call_time).toBeNull();
  });

  it("gives a brand of the personal workspace its name only", () => {
    const row = {
      name: "Ferry Films",
      logo_url: "l",
      primary_color: "#f00",
      secondary_color: "#0f0",
      font_family: "Inter",
      workspace_id: "w1",
    };
    expect(callsheetBrand(row, "w1")).toEqual({
      name: "Ferry Films",
      logoUrl: null,
      primaryColor: null,
      secondaryColor: "#0f0",
      fontFamily: null,
      workspaceId: "w1",
    });
    expect(callsheetBrand(row, "w2")?.logoUrl).toBe("l");
    expect(callsheetBrand(row, undefined)).toBeNull();
  });

  const dayModel = (data: ReturnType<typeof assembleLiveData>) => ({
    timeline: data.currentDayTimeline !== null,
    roster: data.currentDayRoster !== null,
    castRows: data.currentDayCastRows !== null,
    crewRows: data.currentDayCrewRows !== null,
    split: data.currentDaySceneSplit !== null,
  });

  it.each([
    [
      "a sheet without a shoot day",
      { canonical: false, shootDay: null, dayLocations: [] },
      { timeline: false, roster: false, castRows: false, crewRows: false, split: false },
    ],
    [
      "a canonical day whose timeline has not resolved",
      { timeline: null },
      { timeline: false, roster: false, castRows: false, crewRows: false, split: true },
    ],
    ["a canonical day with its timeline", {}, { timeline: true, roster: true, castRows: true, crewRows: true, split: true }],
  ] as const)("%s carries only the day model it has", (_, patch, expected) => {
    expect(dayModel(assembleLiveData(sources(patch)))).toEqual(expected);
  });

  it("fills a sheet without a day with no locations and no date", () => {
    const data = assembleLiveData(sources({ canonical: false, shootDay: null, dayLocations: [] }));
    expect(data.meta.locations).toEqual([]);
    expect(data.callsheet.date).toBeNull();
  });

  it("shows the forecast in the sheet's temperature unit and names the project's key people", () => {
    const weather = {
      temp: 14,
      tempMin: 9,
      tempMax: 19,
      conditions: "Clear sky",
      icon: "Sun",
      weatherCode: 0,
      sunrise: "06:10",
      sunset: "19:40",
      precipitationProbability: 5,
      windSpeedMax: 12,
    };
    const callsheet = { ...sources().callsheet, notes: serializeNotes("", { ...defaultCallsheetMeta(), temperatureUnit: "C" }) };
    const data = assembleLiveData(sources({ callsheet, weather, project: { director: "Ana", dp: null } }));
    expect(data.weather).toEqual({
      tempMax: 19,
      tempMin: 9,
      temp: 14,
      conditions: "Clear sky",
      icon: "Sun",
      sunrise: "06:10",
      sunset: "19:40",
      precipitationProbability: 5,
      windSpeedMax: 12,
      unit: "C",
    });
    expect(data.keyPeopleFallback).toEqual({ director: "Ana", dp: null });
    expect(assembleLiveData(sources()).keyPeopleFallback).toBeNull();
  });
});

describe("the next shoot day", () => {
  const days = [
    { id: "d1", date: "2031-03-04", label: "Day 1", general_call_time: "07:00" },
    { id: "d2", date: "2031-03-06", label: "Day 2", general_call_time: null },
  ];
  it.each([
    ["the first day", "2031-03-04", "d2"],
    ["the last day", "2031-03-06", null],
    ["a day between the two", "2031-03-05", "d2"],
    ["a sheet without a day", null, null],
  ])("after %s is %s", (_, date, expected) => {
    expect(nextShootDayAfter(days, date)?.id ?? null).toBe(expected);
  });
});
