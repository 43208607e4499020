import { describe, expect, it } from "vitest";

import { assembleLiveData, callsheetBrand, type LiveDataSources } from "../assembleLiveData";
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
});
