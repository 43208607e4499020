import { describe, expect, it } from "vitest";

import { parseNotes } from "../callsheetMeta";
import { callsheetViewMode, callsheetViewScope } from "../callsheetViewMode";
import type { Callsheet } from "../callsheetRecord";
import {
  atLeastOne,
  callsheetListRow,
  dayBadgeText,
  dayCallUpdate,
  initialCreateValues,
  kanbanColumnsOf,
  newCallsheetRow,
  peopleForDay,
  type ListDay,
} from "../callsheetList";

const days: ListDay[] = [1, 2, 3, 4, 5].map((dayNumber) => ({
  id: `d${dayNumber}`,
  date: `2031-03-0${dayNumber}`,
  label: "",
  general_call_time: dayNumber === 3 ? "06:45" : null,
  dayNumber,
}));

const sheet = (patch: Partial<Callsheet> = {}): Callsheet => ({
  id: "cs",
  project_id: "p",
  shoot_day_id: "d3",
  title: "Ferry",
  status: "draft",
  general_call_time: "08:00",
  location_name: null,
  address: null,
  lat: null,
  lon: null,
  notes: null,
  layout: null,
  departments: [],
  created_at: "",
  updated_at: "",
  ...patch,
});

describe("the creation form", () => {
  it("opens for the third sheet of five days on day 3 with that day's call", () => {
    expect(initialCreateValues(" Night Ferry ", 2, days)).toEqual({
      title: "Night Ferry Callsheet",
      shootDayId: "d3",
      dayNumber: 3,
      totalDays: 5,
      callTime: "06:45",
    });
  });

  it("opens a first sheet without days as day 1 of 1 at 07:00", () => {
    expect(initialCreateValues("", 0, [])).toEqual({
      title: "Untitled Callsheet",
      shootDayId: "",
      dayNumber: 1,
      totalDays: 1,
      callTime: "07:00",
    });
  });

  it.each([
    ["3", 3],
    ["0", 1],
    ["x", 1],
    [2.7, 2],
  ])("a typed count of %j counts %i", (value, expected) => {
    expect(atLeastOne(value)).toBe(expected);
  });

  it("leaves off crew who are not available and adds only cast who are", () => {
    const people = peopleForDay("d1", {
      crew: [{ id: "sure" }, { id: "maybe" }, { id: "away" }, { id: "silent" }],
      cast: [{ id: "yes" }, { id: "unsure" }, { id: "other-day" }, { id: "unanswered" }],
      crewAnswers: [
        { memberId: "sure", shootDayId: "d1", status: "available" },
        { memberId: "maybe", shootDayId: "d1", status: "tentative" },
        { memberId: "away", shootDayId: "d1", status: "unavailable" },
        { memberId: "silent", shootDayId: "d2", status: "available" },
      ],
      castAnswers: [
        { memberId: "yes", shootDayId: "d1", status: "available" },
        { memberId: "unsure", shootDayId: "d1", status: "tentative" },
        { memberId: "other-day", shootDayId: "d2", status: "available" },
      ],
    });
    expect(people.crewOverrides).toEqual([
      { crewId: "maybe", callTime: "", included: false },
      { crewId: "away", callTime: "", included: false },
      { crewId: "silent", callTime: "", included: false },
    ]);
    expect(people.talentCalls).toEqual([{ castId: "yes", callTime: "", pickupTime: "", hmuTime: "", status: "" }]);
    expect(peopleForDay("", { crew: [{ id: "a" }], cast: [], crewAnswers: [], castAnswers: [] })).toEqual({
      crewOverrides: [],
      talentCalls: [],
    });
  });

  it("makes a row whose notes carry the day numbers and people", () => {
    const row = newCallsheetRow(
      { title: "  ", shootDayId: "", dayNumber: 2, totalDays: 4, callTime: "06:00" },
      { crewOverrides: [{ crewId: "k", callTime: "", included: false }], talentCalls: [] },
    );
    expect(row).toMatchObject({ title: "Untitled Callsheet", shoot_day_id: null, general_call_time: "06:00", departments: [] });
    expect(parseNotes(row.notes)).toMatchObject({ plainText: "", meta: { dayNumber: 2, totalDays: 4, crewOverrides: [{ crewId: "k" }] } });
  });
});

describe("the new sheet's call on its shoot day", () => {
  it.each([
    [
      "a day without a call takes the form's",
      { shootDayId: "d1", callTime: "07:00" },
      true,
      { id: "d1", updates: { general_call_time: "07:00" } },
    ],
    [
      "a day with another call takes the form's",
      { shootDayId: "d3", callTime: "07:30" },
      true,
      { id: "d3", updates: { general_call_time: "07:30" } },
    ],
    ["a cleared call clears the day's", { shootDayId: "d3", callTime: "" }, true, { id: "d3", updates: { general_call_time: null } }],
    ["a day with the same call is left alone", { shootDayId: "d3", callTime: "06:45" }, true, null],
    ["no linked day writes no day", { shootDayId: "", callTime: "07:00" }, true, null],
    ["a day not in the list writes nothing", { shootDayId: "gone", callTime: "07:00" }, true, null],
    ["the sheet's own call is used without the canonical schedule", { shootDayId: "d1", callTime: "07:00" }, false, null],
  ])("%s", (_case, values, canonical, expected) => {
    expect(dayCallUpdate(values, days, canonical)).toEqual(expected);
  });
});

describe("list rows", () => {
  it.each([
    [true, "06:45"],
    [false, "08:00"],
  ])("with the switch %s the crew call is %s", (canonical, crewCall) => {
    expect(callsheetListRow(sheet(), days, canonical).crewCall).toBe(crewCall);
  });

  it("shows no day badge for day 0 and the date in brackets otherwise", () => {
    const row = callsheetListRow(sheet(), days, true);
    expect(dayBadgeText(row)).toBe("Day 1/1 (03/03/2031)");
    expect(dayBadgeText(row, false)).toBe("1/1 (03/03/2031)");
    expect(dayBadgeText({ ...row, meta: { ...row.meta, dayNumber: 0 } })).toBeNull();
    expect(dayBadgeText({ meta: { ...row.meta, dayNumber: 2, totalDays: 4 }, shootDate: null })).toBe("Day 2/4");
  });
});

describe("the kanban", () => {
  it("puts each sheet in its status column and leaves other statuses out", () => {
    const rows = ["draft", "completed", "archived", "draft", "published"].map((status, index) =>
      callsheetListRow(sheet({ id: `s${index}`, status }), days, true),
    );
    expect(kanbanColumnsOf(rows).map((column) => [column.label, column.rows.map((row) => row.callsheet.id)])).toEqual([
      ["Draft", ["s0", "s3"]],
      ["Published", ["s4"]],
      ["Completed", ["s1"]],
    ]);
  });
});

describe("the remembered view", () => {
  it.each([
    ["table", "table"],
    ["kanban", "kanban"],
    ["board", "cards"],
    [null, "cards"],
  ])("a stored %j shows %s", (stored, view) => {
    expect(callsheetViewMode(stored)).toBe(view);
  });

  it("is kept per project, or globally without one", () => {
    expect(callsheetViewScope("p1")).toBe("callsheets:p1");
    expect(callsheetViewScope("")).toBe("callsheets:global");
  });
});
