import { describe, expect, it } from "vitest";

import type { CastRosterEntry } from "../dayRoster";
import {
  castPickerPerson,
  castSecondLine,
  compactWeatherText,
  coordsText,
  crewPickerPerson,
  panelWeatherText,
  peopleOnDay,
  pickerCandidates,
  readTemperature,
  shownCall,
  weatherEditorBadge,
  weatherIcon,
  type PickerAvailability,
} from "../rosterPanel";
import { manualSummary, type WeatherSummary } from "../weatherCodes";

const entry = (fields: Partial<CastRosterEntry>): CastRosterEntry => ({
  castId: "c1",
  characterName: "Mara",
  actorName: "Ines Holt",
  availabilityStatus: "unknown",
  derivedFromShots: true,
  flagged: false,
  callTime: null,
  callTimeSource: "derived",
  removed: false,
  ...fields,
});

describe("the cast picker", () => {
  const people = [
    castPickerPerson({ id: "none", character_name: "Bo", actor_name: "Al Reyes", is_archived: false }),
    castPickerPerson({ id: "out", character_name: "Ada", actor_name: null, is_archived: false }),
    castPickerPerson({ id: "maybe", character_name: "Cy", actor_name: null, is_archived: false }),
    castPickerPerson({ id: "yes", character_name: "Zed", actor_name: null, is_archived: false }),
    castPickerPerson({ id: "gone", character_name: "Abe", actor_name: null, is_archived: true }),
    castPickerPerson({ id: "on", character_name: "Al", actor_name: null, is_archived: false }),
  ];
  const availability = new Map<string, PickerAvailability>([
    ["out", "unavailable"],
    ["maybe", "tentative"],
    ["yes", "available"],
  ]);

  it("lists the available first, then those without an answer, tentative, and unavailable last", () => {
    const listed = pickerCandidates(people, new Set(["on"]), availability, "");
    expect(listed.map((person) => person.id)).toEqual(["yes", "none", "maybe", "out"]);
  });

  it("searches the character and the actor's name, trimmed and in any case", () => {
    expect(pickerCandidates(people, new Set(), availability, "  REYES ").map((person) => person.id)).toEqual(["none"]);
  });

  it("names people without names, and shows the actor only beside a character", () => {
    expect(castPickerPerson({ id: "x", character_name: "", actor_name: "" })).toMatchObject({ name: "Unnamed", detail: "" });
    expect(castPickerPerson({ id: "x", character_name: "", actor_name: "Ines" })).toMatchObject({ name: "Ines", detail: "" });
    expect(crewPickerPerson({ id: "x", name: "Kim", role: " Gaffer " })).toMatchObject({ name: "Kim", detail: "Gaffer" });
  });

  it("leaves out everyone on the roster, else the day's rows", () => {
    expect([...peopleOnDay(["a"], ["b"])]).toEqual(["a"]);
    expect([...peopleOnDay([], ["b"])]).toEqual(["b"]);
  });
});

describe("a roster row", () => {
  it.each([
    ["the actor beside the character", entry({}), null, "Ines Holt"],
    ["the actor and the day's role", entry({}), "Double", "Ines Holt · Double"],
    ["no actor who is the character", entry({ actorName: "Mara" }), null, "Scheduled"],
    ["nothing for someone added by hand", entry({ actorName: null, derivedFromShots: false }), "  ", ""],
  ])("shows %s", (_, cast, role, line) => {
    expect(castSecondLine(cast, role)).toBe(line);
  });

  it("calls the day row's own time first, cut to hours and minutes", () => {
    expect(shownCall("05:45:00", "07:00")).toBe("05:45");
    expect(shownCall(null, "07:00")).toBe("07:00");
    expect(shownCall(null, null)).toBeNull();
  });

  it("writes coordinates at five decimals, an em dash without both", () => {
    expect(coordsText(-33.8688, 151.20929)).toBe("-33.86880, 151.20929");
    expect(coordsText(-33.8688, null)).toBe("—");
  });
});

describe("the day's weather", () => {
  const summary = (fields: Partial<WeatherSummary>): WeatherSummary => ({
    ...manualSummary({ weatherCode: 61, tempMax: 24, tempMin: 15, conditions: "" }),
    ...fields,
  });

  it.each([
    ["high and low with conditions", summary({}), "24° / 15° · Rain", "24°"],
    ["the mean alone", summary({ tempMax: null, tempMin: 15, temp: 15, conditions: null }), "15°", "15°"],
    ["nothing without any temperature", summary({ tempMax: null, tempMin: null, temp: null }), null, null],
  ])("shows %s", (_, weather, panel, compact) => {
    expect(panelWeatherText(weather)).toBe(panel);
    expect(compactWeatherText(weather)).toBe(compact);
  });

  it("stores a manual entry of only a high of 24 as 24 with no low", () => {
    const high = readTemperature(" 24 ");
    const stored = manualSummary({ weatherCode: 2, tempMax: high, tempMin: readTemperature(""), conditions: "" });
    expect([stored.tempMax, stored.tempMin, stored.temp, stored.conditions]).toEqual([24, null, 24, "Partly cloudy"]);
  });

  it.each([
    ["23.6", 24],
    ["", null],
    ["warm", null],
  ])("reads the temperature %j as %j", (text, value) => {
    expect(readTemperature(text)).toBe(value);
  });

  it("badges the shown weather, and draws unknown icons as the thermometer", () => {
    expect(weatherEditorBadge("manual", summary({}))).toBe("Manual");
    expect(weatherEditorBadge("open-meteo", summary({}))).toBe("Auto");
    expect(weatherEditorBadge("none", null)).toBe("Set");
    expect(weatherIcon("CloudRainWind")).toBe("cloud-rain-wind");
    expect(weatherIcon("Tornado")).toBe("thermometer");
  });
});
