import { describe, expect, it } from "vitest";

import {
  crewGroups,
  directionsUrl,
  formatTemperature,
  readSharedView,
  sharedKeyTimes,
  sharedPlace,
  shotMinutesLabel,
  shotsUnderItem,
  shotSummaryLabel,
  timeSharedSchedule,
  groupSharedShots,
} from "../sharedView";

const scene = (id: string, minutes = 60) => ({ id, type: "scene", sceneId: id, label: id.toUpperCase(), durationMinutes: minutes });
const event = (id: string, type: string, minutes: number) => ({ id, type, label: type, durationMinutes: minutes });

function keyTimesOf(snapshot: Record<string, unknown>) {
  const view = readSharedView(snapshot);
  return sharedKeyTimes(view, timeSharedSchedule(view)).map((row) => `${row.label} ${row.time}`);
}

describe("sharedKeyTimes", () => {
  it.each([
    {
      name: "a wrap item gives its start as the wrap, and no estimate is added",
      snapshot: { general_call_time: "06:00", time_format: "24h", meta: { schedule: [scene("s1"), event("w", "wrap", 30)] } },
      expected: ["General Call 06:00", "Est. Wrap 07:00"],
    },
    {
      name: "two lunches give two lunch rows and the estimate follows the last item",
      snapshot: {
        general_call_time: "06:00",
        time_format: "24h",
        meta: { schedule: [scene("s1"), event("l1", "lunch", 30), scene("s2", 90), event("l2", "lunch", 45)] },
      },
      expected: ["General Call 06:00", "Lunch 07:00", "Lunch 09:00", "Est. Wrap 09:45"],
    },
    {
      name: "without a call the day starts at seven and no general call is listed",
      snapshot: { time_format: "24h", schedule: [scene("s1", 120)] },
      expected: ["Est. Wrap 09:00"],
    },
    {
      name: "a scene's shots set its length, overrides first",
      snapshot: {
        general_call_time: "08:00",
        time_format: "24h",
        shots: [
          { id: "a", shotlist_scene_id: "s1", duration: "20m" },
          { id: "b", scene_id: "s1", duration: "1h" },
        ],
        meta: { schedule: [scene("s1", 5)], durationOverrides: { b: 10 } },
      },
      expected: ["General Call 08:00", "Est. Wrap 08:30"],
    },
    {
      name: "an empty schedule has no wrap",
      snapshot: { general_call_time: "08:00", time_format: "24h" },
      expected: ["General Call 08:00"],
    },
    {
      name: "a snapshot without a time format reads 12-hour",
      snapshot: { general_call_time: "13:30", meta: { schedule: [event("l", "lunch", 60)] } },
      expected: ["General Call 1:30 pm", "Lunch 1:30 pm", "Est. Wrap 2:30 pm"],
    },
  ])("$name", ({ snapshot, expected }) => {
    expect(keyTimesOf(snapshot)).toEqual(expected);
  });
});

describe("readSharedView", () => {
  it("takes the plan from meta before the flat keys and fills the defaults", () => {
    const view = readSharedView({
      schedule: [scene("flat")],
      locations: [{ id: "flat" }],
      announcements: "flat",
      meta: { schedule: [scene("meta")], announcements: "Closed set" },
    });
    expect(view.schedule.map((item) => item.id)).toEqual(["meta"]);
    expect(view.locations).toEqual([{ id: "flat" }]);
    expect(view.announcements).toBe("Closed set");
    expect(view).toMatchObject({
      timeFormat: "12h",
      temperatureUnit: "both",
      showShots: true,
      scenesOnly: false,
      displayFields: ["shot_number", "description"],
      branding: null,
      weather: null,
    });
  });

  it("reads talent from either naming, with a role for nobody named", () => {
    const view = readSharedView({
      talent: [
        { character_name: "MARA", actor_name: "Ana", call_time: "07:00", status: "W" },
        { character: "JON", name: "Ben" },
        { status: "H" },
      ],
    });
    expect(view.talent.map((person) => [person.character, person.actor])).toEqual([
      ["MARA", "Ana"],
      ["JON", "Ben"],
      ["Unnamed role", null],
    ]);
  });

  it("gives a weather without a code the clear-sky code and prefers company branding", () => {
    const view = readSharedView({
      weather: { temperature_max: 20, temperature_min: 10, sunrise: null, sunset: null },
      brand: { name: "Brand", logo_url: "b.png" },
      companyBranding: { name: "Company", logo_url: null },
    });
    expect(view.weather?.weather_code).toBe(0);
    expect(view.branding).toEqual({ name: "Company", logo_url: null });
  });
});

describe("shots under a scene", () => {
  const shots = [
    { id: "a", shotlist_scene_id: "s1", shot_number: "1A" },
    { id: "b", shotlist_scene_id: "s1", shot_number: "1B" },
  ];
  it.each([
    { meta: {}, expected: ["b", "a"] },
    { meta: { scheduleShareAsScenesOnly: true }, expected: [] },
    { meta: { scheduleShareAsScenesOnly: true, showShotsInSchedule: true }, expected: [] },
    { meta: { showShotsInSchedule: false }, expected: [] },
  ])("with $meta lists $expected", ({ meta, expected }) => {
    const view = readSharedView({ shots, meta: { schedule: [scene("s1")], sceneShotOrder: { s1: ["b"] }, ...meta } });
    const listed = timeSharedSchedule(view).flatMap((item) => shotsUnderItem(view, item, groupSharedShots(view.shots)));
    expect(listed.map((shot) => shot.id)).toEqual(expected);
  });
});

describe("shotSummaryLabel", () => {
  const shot = { id: "x", shot_number: "3", description: "Wide", type: "", lens: "35mm", cast_members: "MARA" };
  it.each([
    { fields: ["shot_number", "description"], shot, expected: "3 · Wide" },
    { fields: ["cast_members", "lens", "type", "shot_number"], shot, expected: "3 · 35mm · MARA" },
    { fields: ["shot_number"], shot: { id: "y" }, position: 4, expected: "#4" },
    { fields: ["shot_number"], shot: { id: "y" }, expected: "—" },
    { fields: ["description", "camera"], shot: { id: "y", description: " " }, expected: "Untitled shot" },
  ])("$fields of $shot.id reads $expected", ({ fields, shot, position, expected }) => {
    expect(shotSummaryLabel(shot, fields, position)).toBe(expected);
  });

  it.each<{ duration: string; overrides: Record<string, number>; expected: string }>([
    { duration: "0:45:00", overrides: {}, expected: "45m" },
    { duration: "45m", overrides: { x: 10 }, expected: "10m" },
    { duration: "", overrides: {}, expected: "—" },
  ])("minutes of $duration with $overrides read $expected", ({ duration, overrides, expected }) => {
    expect(shotMinutesLabel({ id: "x", duration }, overrides)).toBe(expected);
  });
});

describe("places", () => {
  it.each([
    { lat: 51.5, lon: -0.12, address: "1 Main St", expected: "https://www.google.com/maps/dir/?api=1&destination=51.5%2C-0.12" },
    {
      lat: 51.5,
      lon: null,
      address: "1 Main St & Co",
      expected: "https://www.google.com/maps/dir/?api=1&destination=1%20Main%20St%20%26%20Co",
    },
    { lat: null, lon: null, address: "  ", expected: null },
  ])("directions to $lat,$lon / $address", ({ lat, lon, address, expected }) => {
    expect(directionsUrl(lat, lon, address)).toBe(expected);
  });

  it("falls back to the location name for the address line, and has no directions without either", () => {
    expect(sharedPlace({ locationName: "Studio 4", address: null, lat: null, lon: null })).toEqual({
      name: "Studio 4",
      address: "Studio 4",
      directions: "https://www.google.com/maps/dir/?api=1&destination=Studio%204",
    });
    expect(sharedPlace({ locationName: null, address: null, lat: null, lon: null }).directions).toBeNull();
  });
});

describe("formatTemperature", () => {
  it.each([
    ["C", 21.6, "22°C"],
    ["F", 21.6, "71°F"],
    ["both", -3, "27°F / -3°C"],
  ] as const)("%s of %s°C is %s", (unit, celsius, expected) => {
    expect(formatTemperature(celsius, unit)).toBe(expected);
  });
});

it("groups crew by department, else role, else General, in order of first appearance", () => {
  const person = (name: string, department: string, role: string) => ({ name, department, role, call_time: null });
  const groups = crewGroups([person("A", "", "Gaffer"), person("B", "Camera", "DP"), person("C", "", ""), person("D", "", "Gaffer")]);
  expect(groups.map((group) => [group.name, group.people.map((p) => p.name)])).toEqual([
    ["Gaffer", ["A", "D"]],
    ["Camera", ["B"]],
    ["General", ["C"]],
  ]);
});
