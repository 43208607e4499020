import { describe, expect, it } from "vitest";

import { eventExportColor, eventKindLabel, eventKindPreset, eventScreenColor } from "../eventKinds";
import { parseMinutesInput } from "../minutesInput";
import { durationTextMinutes, formatMinutes, sceneColorClass } from "../scheduleColors";
import { computeScheduleStartTimes, formatClock, formatScheduleDuration, parseScheduleMinutes } from "../scheduleTiming";
import { dayNumberText, formatShootDate, isDuplicateDayDate, normalizeShootDay, numberShootDays } from "../shootDays";

describe("naming a day", () => {
  it.each([
    [3, 10, "of", "Day 3 of 10"],
    [3, 10, "slash", "Day 3/10"],
    [3, 0, "of", "Day 3"],
    [3, undefined, "of", "Day 3"],
  ] as const)("day %i of %s (%s)", (n, total, dayFormat, expected) => {
    expect(dayNumberText(n, total, dayFormat)).toBe(expected);
  });

  it.each([
    ["2026-03-01", "01/03/2026"],
    ["2026-12-31", "31/12/2026"],
    ["not a date", null],
    ["", null],
    [null, null],
  ])("the date %j reads %j", (value, expected) => {
    expect(formatShootDate(value)).toBe(expected);
  });

  it("reads a date-time as the local calendar date of that instant", () => {
    const instant = "2026-03-01T23:30:00Z";
    const local = new Date(instant);
    const expected = `${String(local.getDate()).padStart(2, "0")}/${String(local.getMonth() + 1).padStart(2, "0")}/${local.getFullYear()}`;
    expect(formatShootDate(instant)).toBe(expected);
  });

  it("numbers days by date whatever their labels, and reads bad JSON lists as empty", () => {
    const days = numberShootDays([
      { date: "2026-05-09", label: "Day 1" },
      { date: "2026-05-02", label: "Day 2" },
    ]);
    expect(days.map((d) => [d.label, d.dayNumber])).toEqual([
      ["Day 2", 1],
      ["Day 1", 2],
    ]);
    expect(normalizeShootDay({ walkie_channels: null, dept_notes: ["x"] })).toMatchObject({ walkie_channels: [], dept_notes: {} });
    expect(normalizeShootDay({ walkie_channels: { a: 1 }, dept_notes: "notes" })).toMatchObject({ walkie_channels: [], dept_notes: {} });
  });

  it("recognises the backend's refusal of a second day on one date", () => {
    expect(
      isDuplicateDayDate({ code: "23505", message: 'duplicate key value violates unique constraint "shoot_days_project_date_unique"' }),
    ).toBe(true);
    expect(isDuplicateDayDate({ code: "23505", message: "dup", details: "Key (project_id, date)=(x, y) already exists." })).toBe(true);
    expect(isDuplicateDayDate({ code: "23505", message: "project_cast_character" })).toBe(false);
    expect(isDuplicateDayDate({ code: "42501", message: "shoot_days_project_date_unique" })).toBe(false);
  });
});

describe("durations", () => {
  it.each([
    [90, "1h 30m", "1h 30min"],
    [0, "0m", "—"],
    [45, "45m", "45min"],
    [120, "2h", "2h"],
  ])("%i minutes read %s and %s", (minutes, schedule, short) => {
    expect(formatScheduleDuration(minutes)).toBe(schedule);
    expect(formatMinutes(minutes)).toBe(short);
  });

  it.each([
    ["1h 30m", 90],
    ["1:30", 2],
    ["45m", 45],
    ["2 hours", 120],
    [null, 0],
    [25, 25],
    ["nonsense", 0],
  ])("a shot duration %j is %i schedule minutes, the same as the shot list reads it", (value, expected) => {
    expect(parseScheduleMinutes(value)).toBe(expected);
  });

  it.each([
    ["0:01:05", 2],
    ["2:00", 2],
    ["2:10", 3],
    ["abc", 0],
    [12.6, 13],
    [null, 0],
  ])("a card duration %j counts %i minutes", (value, expected) => {
    expect(durationTextMinutes(value)).toBe(expected);
  });

  it.each([
    ["1.5h", 90],
    ["2h 15", 135],
    ["1h30m", 90],
    ["45m", 45],
    ["  20 ", 20],
    ["", 0],
    ["abc", null],
    ["1:30", null],
  ])("the minutes field reads %j as %j", (text, expected) => {
    expect(parseMinutesInput(text)).toBe(expected);
  });
});

describe("clock layout", () => {
  it("starts each item where the last ended; a scene lasts as long as its shots", () => {
    const items = [
      { type: "scene", sceneId: "s1", durationMinutes: 99 },
      { type: "lunch", durationMinutes: 30 },
      { type: "scene", sceneId: "empty", durationMinutes: 15 },
    ];
    const timed = computeScheduleStartTimes(
      items,
      "",
      {
        s1: [
          { id: "a", duration: "10m" },
          { id: "b", duration: "1h" },
        ],
      },
      { b: 20 },
      { timeFormat: "24h" },
    );
    expect(timed.map((item) => [item._startTime, item._effectiveDuration])).toEqual([
      ["07:00", 30],
      ["07:30", 30],
      ["08:00", 15],
    ]);
  });

  it.each([
    ["", "24h", "—"],
    ["13:05", "24h", "13:05"],
    ["13:05", "12h", "1:05 pm"],
    ["00:10", undefined, "12:10 am"],
  ])("%j in %s shows %s", (time, format, expected) => {
    expect(formatClock(time, format)).toBe(expected);
  });
});

describe("event kinds and colours", () => {
  it("knows its presets and labels", () => {
    expect(eventKindPreset("lunch")).toMatchObject({ label: "Lunch", defaultMinutes: 30, icon: "utensils", color: "amber" });
    expect(eventKindPreset("custom")).toBeNull();
    expect([eventKindLabel("wrap"), eventKindLabel("custom")]).toEqual(["Est. Wrap", "Custom"]);
  });

  it.each([
    ["#ABC", "#aabbcc", "#ABC"],
    ["teal", "#3c93ac", "var(--color-teal-9)"],
    ["#123456", "#123456", "#123456"],
    ["rebeccapurple", "#94a3b8", "rebeccapurple"],
    [null, "#94a3b8", undefined],
  ])("the colour %j exports as %s and shows as %j", (color, exported, screen) => {
    expect(eventExportColor(color)).toBe(exported);
    expect(eventScreenColor(color)).toBe(screen);
  });

  it("gives a scene the same palette colour every time", () => {
    expect(sceneColorClass("scene-1")).toBe(sceneColorClass("scene-1"));
    expect(sceneColorClass(null)).toBe("bg-border");
    expect(new Set(["a", "b", "c", "d", "e", "f"].map(sceneColorClass)).size).toBeGreaterThan(1);
  });
});
