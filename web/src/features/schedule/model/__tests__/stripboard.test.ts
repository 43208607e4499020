import { describe, expect, it } from "vitest";

import { readBlockDuration, writeBlockDuration } from "../blockDuration";
import { resolveDayTimeline } from "../dayTimeline";
import { dayEditChanges, dayReadiness, dayShootMinutes, dayShotCount, railLabel, resolveSelectedDay } from "../stripboardDays";
import { shotsAfterDrop, timelineAfterDrop } from "../timelineDrag";

// Wednesday 10 June 2026, mid-morning local time.
const NOW = new Date(2026, 5, 10, 10, 30);

describe("the selected day", () => {
  const days = [
    { id: "last-monday", date: "2026-06-08" },
    { id: "next-tuesday", date: "2026-06-16" },
    { id: "next-friday", date: "2026-06-19" },
  ];

  it.each([
    ["the earliest day from today on", days, null, "next-tuesday"],
    ["a requested day that exists", days, "next-friday", "next-friday"],
    ["the default when the requested day is gone", days, "deleted", "next-tuesday"],
    [
      "the latest day when all lie in the past",
      [
        { id: "last-monday", date: "2026-06-08" },
        { id: "earlier", date: "2026-05-01" },
      ],
      null,
      "last-monday",
    ],
    ["a day dated today", [{ id: "today", date: "2026-06-10" }, ...days], null, "today"],
    ["nothing without days", [], null, null],
  ])("picks %s", (_name, list, requested, expected) => {
    expect(resolveSelectedDay(list, requested, NOW)).toBe(expected);
  });
});

describe("a rail row", () => {
  it.each([
    [{ strips: 2, generalCall: "06:30", rosterEntries: 1 }, "ready"],
    [{ strips: 2, generalCall: null, rosterEntries: 0 }, "partial"],
    [{ strips: 0, generalCall: null, rosterEntries: 0 }, "empty"],
  ] as const)("reads %o as %s", (input, expected) => {
    expect(dayReadiness(input)).toBe(expected);
  });

  it("counts a strip without shots by its own length and no shots", () => {
    const strips = [{ scene_id: "s1", duration_override: 90 }];
    expect(dayShootMinutes({ strips, dayShots: [], dayRows: [] })).toBe(90);
    expect(dayShotCount(strips, [])).toBe(0);
  });

  it("counts shots of the day's strips with the day's overrides", () => {
    const strips = [{ scene_id: "s1", duration_override: 90 }];
    const dayShots = [
      { id: "a", shotlist_scene_id: "s1", duration: "0:10:00" },
      { id: "b", shotlist_scene_id: "s1", duration: "0:05:00" },
      { id: "c", shotlist_scene_id: "other", duration: "0:30:00" },
    ];
    const dayRows = [{ shot_id: "b", duration_override: 20 }];
    expect(dayShootMinutes({ strips, dayShots, dayRows })).toBe(30);
    expect(dayShotCount(strips, dayShots)).toBe(2);
  });

  it.each([
    ["Day 3 — Warehouse", 3, "Warehouse"],
    ["Day 3", 3, ""],
    ["day 3: Roof | night", 3, "Roof | night"],
    ["Day 30 Harbour", 3, "Day 30 Harbour"],
    [null, 3, ""],
  ])("shows the label %s of day %i as %s", (label, dayNumber, expected) => {
    expect(railLabel(label, dayNumber)).toBe(expected);
  });
});

describe("the day popover", () => {
  const day = { date: "2026-06-16", label: "Day 1", general_call_time: "07:00:00" };

  it.each([
    ["nothing changed", { date: "2026-06-16", label: "Day 1", call: "07:00" }, {}],
    ["a cleared label", { date: "2026-06-16", label: "  ", call: "07:00" }, { label: null }],
    ["a cleared date", { date: "", label: "Day 1", call: "07:00" }, {}],
    ["a new call and date", { date: "2026-06-17", label: "Day 1", call: "06:30" }, { date: "2026-06-17", general_call_time: "06:30" }],
  ])("writes only what changed: %s", (_name, form, expected) => {
    expect(dayEditChanges(day, form)).toEqual(expected);
  });
});

describe("timeline drops", () => {
  const order = [
    { kind: "scene", id: "A" },
    { kind: "scene", id: "B" },
    { kind: "event", id: "lunch" },
  ] as const;

  it("moves a block above the first strip, where it starts at the call and pushes the strips later", () => {
    const next = timelineAfterDrop(order, order[2], order[0]);
    expect(next).toEqual([order[2], order[0], order[1]]);
    const place = new Map((next ?? []).map((item, index) => [item.id, index]));
    const timeline = resolveDayTimeline({
      dayCallTime: "06:30",
      strips: ["A", "B"].map((id) => ({ shoot_day_id: "d", scene_id: id, order_index: place.get(id) ?? 0, duration_override: 60 })),
      events: [{ id: "lunch", kind: "lunch", label: "Lunch", duration_minutes: 30, order_index: place.get("lunch") ?? 0 }],
      dayShots: [],
      assignments: [],
    });
    expect(timeline.entries.map((entry) => [entry.key.split(":").at(-1), entry.startTime])).toEqual([
      ["lunch", "06:30"],
      ["A", "07:00"],
      ["B", "08:00"],
    ]);
  });

  it("does nothing when dropped onto itself", () => {
    expect(timelineAfterDrop(order, order[1], order[1])).toBeNull();
  });

  it.each([
    ["A", "C", ["B", "C", "A"]],
    ["C", "A", ["C", "A", "B"]],
    ["A", "A", null],
    ["A", "elsewhere", null],
  ])("reorders shots %s onto %s", (active, over, expected) => {
    expect(shotsAfterDrop(["A", "B", "C"], active, over)).toEqual(expected);
  });
});

describe("block durations", () => {
  it.each(["90", "90m", "1h30", "1.5h", "1h 30m"])("reads %s as 90 minutes, written 1h30", (text) => {
    expect(readBlockDuration(text)).toBe(90);
    expect(writeBlockDuration(90)).toBe("1h30");
  });

  it.each([
    ["2h", 120, "2h"],
    ["45", 45, "45"],
    ["", 0, "0"],
  ])("reads %s as %i and writes it as %s", (text, minutes, written) => {
    expect(readBlockDuration(text)).toBe(minutes);
    expect(writeBlockDuration(minutes)).toBe(written);
  });

  it("refuses words", () => {
    expect(readBlockDuration("ninety")).toBeNull();
  });
});
