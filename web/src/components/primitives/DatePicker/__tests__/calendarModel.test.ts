import { describe, expect, it } from "vitest";
import { chooseRangeDay, chooseSingleDay, dayMarks, dayRadius, type DateRange, type DayContext } from "../calendarModel";

const d = (day: number, month = 2) => new Date(2026, month, day);

describe("choosing days", () => {
  it.each<[string, DateRange | undefined, number, DateRange]>([
    ["no range starts one", undefined, 10, { from: d(10), to: undefined }],
    ["a later day ends it", { from: d(10) }, 14, { from: d(10), to: d(14) }],
    ["an earlier day swaps the ends", { from: d(10) }, 5, { from: d(5), to: d(10) }],
    ["the start again gives a one-day range", { from: d(10) }, 10, { from: d(10), to: d(10) }],
    ["a third day starts a new range", { from: d(5), to: d(10) }, 20, { from: d(20), to: undefined }],
  ])("range: %s", (_name, range, day, expected) => {
    expect(chooseRangeDay(range, d(day))).toEqual(expected);
  });

  it("single: choosing the selected day again clears it", () => {
    expect(chooseSingleDay(d(3), new Date(2026, 2, 3, 15, 30))).toBeUndefined();
    expect(chooseSingleDay(d(3), d(4))).toEqual(d(4));
  });
});

describe("dayMarks", () => {
  const base: DayContext = { mode: "range", displayMonth: d(1), now: d(12), disabled: undefined };

  it("marks start, middle and end of a range with their corners", () => {
    const ctx = { ...base, range: { from: d(5), to: d(8) } };
    const marks = [4, 5, 6, 8].map((day) => dayMarks(d(day), ctx));
    expect(marks.map((m) => [m.start, m.middle, m.end, m.selected])).toEqual([
      [false, false, false, false],
      [true, false, false, true],
      [false, true, false, false],
      [false, false, true, true],
    ]);
    expect(marks.slice(1).map(dayRadius)).toEqual(["var(--radius-md) 0 0 var(--radius-md)", "0", "0 var(--radius-md) var(--radius-md) 0"]);
  });

  it("previews from the start up to the hovered day while only the start is set", () => {
    const ctx = { ...base, range: { from: d(5) }, hovered: d(7) };
    expect([5, 6, 7, 8].map((day) => dayMarks(d(day), ctx).preview)).toEqual([false, true, true, false]);
  });

  it.each<[string, Partial<DayContext>, number, Partial<ReturnType<typeof dayMarks>>]>([
    ["today", {}, 12, { today: true }],
    ["outside the month", {}, 1, { outside: true }],
    ["disabled by date", { disabled: d(9) }, 9, { disabled: true }],
    ["every day disabled", { disabled: true }, 3, { disabled: true }],
    ["selected in single mode", { mode: "single", single: d(3) }, 3, { selected: true }],
  ])("%s", (_name, ctx, day, expected) => {
    const month = _name === "outside the month" ? d(1, 3) : d(1);
    expect(dayMarks(d(day), { ...base, displayMonth: month, ...ctx })).toMatchObject(expected);
  });
});
