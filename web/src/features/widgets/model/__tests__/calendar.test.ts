import { describe, expect, it } from "vitest";

import { buildCalendarData, calendarTitle, dayKey, monthGrid, stepCursor, tasksByDate, weekOf } from "../calendar";

const task = (id: string, due_date: string | null, task_kind: string | null = null) => ({
  id,
  title: id,
  status: "todo",
  priority: "normal",
  due_date,
  task_kind,
  created_at: "2026-01-01T00:00:00Z",
});

describe("the production calendar's data", () => {
  const rows = {
    startDate: null,
    shootDays: [
      { id: "d1", date: "2026-04-02", label: "Day 1" },
      { id: "d2", date: "2026-04-03", label: "" },
    ],
    dayCrew: [{ shoot_day_id: "d1" }, { shoot_day_id: "d1" }, { shoot_day_id: "d2" }],
    dayShots: [{ shoot_day_id: "d2" }],
    pickups: [{ pickup_date: "2026-04-01" }, { pickup_date: "2026-04-01" }, { pickup_date: null }],
    callsheets: [
      { id: "c1", shoot_day_id: "d1" },
      { id: "c2", shoot_day_id: "d1" },
      { id: "c3", shoot_day_id: null },
    ],
    tasks: [task("t1", "2026-04-02"), task("t2", "2026-04-02", "deadline")],
  };

  it("counts calls, shots and pickups per date and starts at the first shoot day's month", () => {
    const data = buildCalendarData(rows, new Date(2026, 0, 15));
    expect(data.shootDayMap["2026-04-02"]).toEqual({ id: "d1", date: "2026-04-02", label: "Day 1", crewCount: 2, shotCount: 0 });
    expect(data.shootDayMap["2026-04-03"]).toMatchObject({ crewCount: 1, shotCount: 1 });
    expect(data.callsheetByDay).toEqual({ d1: "c2" });
    expect(data.gearPickups).toEqual({ "2026-04-01": 2 });
    expect(data.defaultMonth).toBe("2026-04-01");
    expect(
      tasksByDate(data.tasks)
        .get("2026-04-02")
        ?.map((t) => t.id),
    ).toEqual(["t1", "t2"]);
  });

  it.each([
    ["2026-07-19", [], "2026-07-01"],
    [null, [], "2026-01-01"],
  ])("starts at the month of the start date %s, else of the first shoot day, else of today", (startDate, shootDays, month) => {
    expect(buildCalendarData({ ...rows, startDate, shootDays }, new Date(2026, 0, 15)).defaultMonth).toBe(month);
  });
});

describe("the calendar's views", () => {
  it("shows whole weeks from Monday around the month", () => {
    const dates = monthGrid(new Date(2026, 2, 1)).map(dayKey);
    expect([dates[0], dates[dates.length - 1], dates.length]).toEqual(["2026-02-23", "2026-04-05", 42]);
  });

  it("puts a Sunday in the week that began the Monday before", () => {
    expect(weekOf(new Date(2026, 2, 15)).map(dayKey)).toEqual([
      "2026-03-09",
      "2026-03-10",
      "2026-03-11",
      "2026-03-12",
      "2026-03-13",
      "2026-03-14",
      "2026-03-15",
    ]);
  });

  it.each([
    ["month", new Date(2026, 2, 10), "March 2026", "2026-04-01"],
    ["week", new Date(2026, 2, 10), "Mar 9 - Mar 15, 2026", "2026-03-17"],
    ["day", new Date(2026, 2, 10), "Tuesday, Mar 10, 2026", "2026-03-11"],
  ] as const)("the %s view of %s is titled %s and steps on to %s", (view, cursor, title, next) => {
    expect(calendarTitle(view, cursor)).toBe(title);
    expect(dayKey(stepCursor(view, cursor, 1))).toBe(next);
  });
});
