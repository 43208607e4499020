import { afterAll, beforeAll, describe, expect, it } from "vitest";

import { ideaAge, reorderedIds, todoDueLabel } from "../quickListLabels";

describe("due labels", () => {
  // Local noon, so the cases hold in any time zone the tests run in.
  const now = new Date(2026, 2, 10, 12, 0);
  it.each([
    [null, null],
    ["", null],
    ["not a date", null],
    ["2026-03-09", { text: "1d overdue", overdue: true }],
    ["2026-02-28", { text: "10d overdue", overdue: true }],
    ["2026-03-10", { text: "Due today", overdue: false }],
    ["2026-03-11", { text: "Due tomorrow", overdue: false }],
    ["2026-04-02", { text: "Due 02 Apr", overdue: false }],
  ])("%j gives %j", (due, label) => {
    expect(todoDueLabel(due, now)).toEqual(label);
  });

  it("counts calendar days late in the evening", () => {
    expect(todoDueLabel("2026-03-11", new Date(2026, 2, 10, 23, 59))?.text).toBe("Due tomorrow");
    expect(todoDueLabel("2026-03-10", new Date(2026, 2, 10, 0, 0))?.text).toBe("Due today");
  });
});

describe("due labels across a clock change", () => {
  // A zone with clock changes: its days of 23 and 25 hours must still count as one day each.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = "Europe/London";
  });
  afterAll(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  it.each([
    // 29 March 2026 is 23 hours long, 25 October 25 hours.
    ["2026-03-30", [2026, 2, 29, 9], "Due tomorrow"],
    ["2026-03-29", [2026, 2, 28, 9], "Due tomorrow"],
    ["2026-10-26", [2026, 9, 25, 9], "Due tomorrow"],
    ["2026-10-20", [2026, 11, 1, 0], "42d overdue"],
    ["2026-03-28", [2026, 2, 30, 9], "2d overdue"],
  ] as const)("%s seen on %j is %s", (due, [year, month, day, hour], text) => {
    // Built here, once the zone is set.
    expect(todoDueLabel(due, new Date(year, month, day, hour))?.text).toBe(text);
  });
});

describe("idea age", () => {
  const now = new Date("2026-03-10T12:00:00Z");
  it.each([
    ["2026-03-10T11:58:30Z", "just now"],
    ["2026-03-10T11:58:00Z", "2m ago"],
    ["2026-03-10T11:00:01Z", "59m ago"],
    ["2026-03-10T09:00:00Z", "3h ago"],
    ["2026-03-09T11:00:00Z", "yesterday"],
    ["2026-02-09T12:00:01Z", "28d ago"],
  ])("%s is %s", (created, age) => {
    expect(ideaAge(created, now)).toBe(age);
  });
});

describe("reordering open to-dos", () => {
  it.each([
    ["a", "c", ["b", "c", "a"]],
    ["c", "a", ["c", "a", "b"]],
    ["b", "b", null],
    ["x", "a", null],
  ])("moving %s onto %s gives %j", (active, over, ids) => {
    expect(reorderedIds(["a", "b", "c"], active, over)).toEqual(ids);
  });
});
