import { describe, expect, it } from "vitest";

import { cutClockTime } from "../clockTimes";
import { deriveHeaderKeyTimes } from "../keyTimes";
import {
  castNumbering,
  estimatedWrapText,
  metaScheduleRows,
  nextDayScheduleRows,
  sceneCastIds,
  sceneCastNumbersText,
  scheduleDayLabel,
  scheduleModel,
  totalScheduleMinutes,
  totalSchedulePages,
} from "../scheduleRows";
import { getScheduledShots, groupShotsByScene, orderShotsForItem, scheduleItemsOf } from "../scheduledShots";
import { dayTimeline, liveData, SCENES, shot, SHOTS } from "./fixtures";

const cast = (castId: string, callTime: string | null, removed = false) => ({
  castId,
  actorName: null,
  characterName: castId,
  callTime,
  removed,
});

describe("header key times", () => {
  it("reads crew call, shooting call, lunch and wrap off the day's timeline", () => {
    // KITCHEN 09:30-10:30, lunch 10:30-11:00, HARBOUR 11:00-12:00.
    expect(deriveHeaderKeyTimes(dayTimeline(), null, "09:30:00")).toEqual({
      crewCall: "09:30",
      talentCall: null,
      shootingCall: "09:30",
      lunch: "10:30",
      estWrap: "12:00",
    });
  });

  it("takes the shooting call from the first strip even when an event opens the day", () => {
    const timeline = dayTimeline();
    const lunchFirst = { ...timeline, entries: [timeline.entries[1]!, timeline.entries[0]!, timeline.entries[2]!] };
    expect(deriveHeaderKeyTimes(lunchFirst, null, "09:30").shootingCall).toBe("09:30");
    const noLunch = { ...timeline, entries: timeline.entries.filter((entry) => entry.kind === "strip") };
    expect(deriveHeaderKeyTimes(noLunch, null, "09:30").lunch).toBeNull();
  });

  it.each([
    // Compared as text "10:00" sorts before "9:15"; by the clock 9:15 is earlier.
    ["by the clock, not as text", [cast("a", "10:00"), cast("b", "9:15")], "9:15"],
    ["skipping a removed entry", [cast("a", "06:00", true), cast("b", "07:45:00"), cast("c", null)], "07:45"],
    ["none without calls", [cast("a", null)], null],
  ])("talent call is the earliest cast call %s", (_, entries, expected) => {
    expect(deriveHeaderKeyTimes(null, { cast: entries }, "07:00").talentCall).toBe(expected);
  });

  it("has no timeline times without a timeline", () => {
    expect(deriveHeaderKeyTimes(null, null, "")).toEqual({
      crewCall: null,
      talentCall: null,
      shootingCall: null,
      lunch: null,
      estWrap: null,
    });
  });

  it.each([
    ["07:30:00", "07:30"],
    ["7:30", "7:30"],
    ["", null],
    [null, null],
  ])("cutClockTime(%j) is %j", (value, expected) => {
    expect(cutClockTime(value)).toBe(expected);
  });
});

describe("schedule rows", () => {
  it("follows the day timeline when one is in force, with break and event fields", () => {
    const data = liveData({ currentDayTimeline: dayTimeline() });
    const { rows, fromTimeline } = scheduleModel(data, { timeFormat: "24h", canonical: true });
    expect(fromTimeline).toBe(true);
    expect(rows.map((row) => [row.type, row.label, row._startTime, row._effectiveDuration, row.scheduleDescription])).toEqual([
      ["scene", "KITCHEN", "09:30", 60, undefined],
      ["lunch", "Lunch", "10:30", 30, "Catering tent"],
      ["scene", "HARBOUR", "11:00", 60, undefined],
    ]);
    expect(totalScheduleMinutes(rows)).toBe(150);
    expect(estimatedWrapText(rows, "12h")).toBe("12:00 pm");
    expect(totalSchedulePages(rows, SCENES)).toBe(13);
  });

  it("uses the sheet's own schedule when the switch is off, unless the sheet is shared", () => {
    const data = liveData({ currentDayTimeline: dayTimeline() });
    expect(scheduleModel(data, { timeFormat: "24h", canonical: false }).fromTimeline).toBe(false);
    expect(scheduleModel(data, { timeFormat: "24h", canonical: false, shareMode: true }).fromTimeline).toBe(true);
  });

  it("times the sheet's own schedule from its call, a scene lasting as long as its shots", () => {
    const data = liveData({
      callsheet: { ...liveData().callsheet, general_call_time: "06:00" },
      meta: {
        ...liveData().meta,
        durationOverrides: { b: 5 },
        schedule: [
          { id: "i1", type: "scene", sceneId: "s1", label: "KITCHEN", durationMinutes: 99 },
          { id: "i2", type: "lunch", label: "Lunch", durationMinutes: 30 },
          { id: "i3", type: "scene", sceneId: "s9", label: "Empty", durationMinutes: 20 },
        ],
      },
    });
    expect(metaScheduleRows(data, "24h").map((row) => [row._startTime, row._effectiveDuration])).toEqual([
      ["06:00", 50],
      ["06:50", 30],
      ["07:20", 20],
    ]);
  });

  it("wraps past midnight and says nothing without rows", () => {
    const late = [
      { id: "x", type: "scene", label: "", durationMinutes: 90, _startTime: "", _startMinutes: 23 * 60, _effectiveDuration: 90 },
    ];
    expect(estimatedWrapText(late, "24h")).toBe("00:30");
    expect(estimatedWrapText([], "24h")).toBe("—");
  });

  it.each([
    [{ day_number: 2, total_days: 5 }, "Day 2 of 5"],
    [{ day_number: 2, total_days: 0 }, "Day 2"],
    [{ day_number: 0, total_days: 5 }, ""],
  ])("day label of %j is %j", (callsheet, expected) => {
    expect(scheduleDayLabel(callsheet)).toBe(expected);
  });

  it("times the next day's shots from its call, or leaves them untimed", () => {
    const assignments = [
      { id: "n1", shot: { id: "a", shot_number: "1A", description: null, duration: "20m", shotlist_scene_id: "s1" } },
      { id: "n2", shot: null },
    ];
    expect(nextDayScheduleRows(assignments, "08:00:00", "24h").map((row) => [row.label, row._startTime, row._effectiveDuration])).toEqual([
      ["1A", "08:00", 20],
    ]);
    expect(nextDayScheduleRows(assignments, null, "24h")[0]?._startTime).toBe("—");
  });
});

describe("cast IDs of a scene row", () => {
  const roster = { cast: [cast("mara", "07:00"), cast("gone", "07:00", true), cast("tom", "08:00")], crew: [] };

  it("come from the shots' cast links, numbered by the day roster", () => {
    // The cast text names someone else entirely: it must not be read.
    const shots = [shot("a", "s1", "10m", 1, { cast_members: "gone, tom" }), shot("c", "s2", "10m", 2)];
    const data = liveData({
      shots,
      currentDayTimeline: dayTimeline(),
      currentDayRoster: roster,
      shotCastLinks: [
        { shot_id: "a", cast_id: "tom" },
        { shot_id: "b", cast_id: "mara" },
        { shot_id: "c", cast_id: "gone" },
      ],
    });
    const numbering = castNumbering(data, true);
    expect([...numbering]).toEqual([
      ["mara", 1],
      ["tom", 2],
    ]);
    const [kitchen, , harbour] = scheduleModel(data, { timeFormat: "24h", canonical: true }).rows;
    expect(sceneCastNumbersText(sceneCastIds(kitchen!, data), numbering)).toBe("1, 2");
    expect(sceneCastNumbersText(sceneCastIds(harbour!, data), numbering)).toBe("—");
  });

  it("are numbered by the talent calls without a timeline, a repeated cast id keeping its first number", () => {
    const call = (castId: string) => ({ castId, callTime: "", pickupTime: "", hmuTime: "", status: "" });
    const data = liveData({ meta: { ...liveData().meta, talentCalls: [call("x"), call("y"), call("x")] } });
    expect([...castNumbering(data, false)]).toEqual([
      ["x", 1],
      ["y", 2],
    ]);
  });
});

describe("shots of the sheet's own schedule", () => {
  const meta = liveData().meta;

  it("makes half-hour items of the selected scenes when the schedule is empty", () => {
    const items = scheduleItemsOf({ schedule: [], selectedSceneIds: ["s1", "s2"] }, SCENES);
    expect(items.map((item) => [item.id, item.durationMinutes])).toEqual([
      ["scene-s1", 30],
      ["scene-s2", 30],
    ]);
    expect(getScheduledShots({ ...meta, selectedSceneIds: ["s2", "s1"] }, SHOTS, SCENES).map((each) => each.id)).toEqual(["c", "a", "b"]);
  });

  it("adds a single shot first and the rest of its scene later, each once", () => {
    const schedule = [
      { id: "one", type: "scene", sceneId: "s1", shotId: "b", label: "", durationMinutes: 5 },
      { id: "lunch", type: "lunch", label: "", durationMinutes: 30 },
      { id: "rest", type: "scene", sceneId: "s1", label: "", durationMinutes: 5 },
    ];
    expect(getScheduledShots({ ...meta, schedule }, SHOTS, SCENES).map((each) => each.id)).toEqual(["b", "a"]);
  });

  it("orders by the hand-set order without pulling in another scene's shot", () => {
    const group = groupShotsByScene(SHOTS, SCENES).get("s1")!;
    expect(orderShotsForItem(group, "i", { i: ["c", "b", "missing"] }).map((each) => each.id)).toEqual(["b", "a"]);
  });

  it("groups by scene key: script-linked scenes and position order, shots without a position last", () => {
    const scenes = [{ ...SCENES[0]!, script_scene_id: "script-1" }];
    const shots = [
      shot("late", "s1", null, null),
      shot("x", null, null, 2, { scene_id: "script-1" }),
      shot("y", "s1", null, 1),
      shot("loose", null, null),
    ];
    expect([...groupShotsByScene(shots, scenes)].map(([key, group]) => [key, group.map((each) => each.id)])).toEqual([
      ["s1", ["y", "x", "late"]],
    ]);
  });
});
