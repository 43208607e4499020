import { describe, expect, it } from "vitest";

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

  it("counts calendar days late in the evening and across a clock change", () => {
    expect(todoDueLabel("2026-03-11", new Date(2026, 2, 10, 23, 59))?.text).toBe("Due tomorrow");
    expect(todoDueLabel("2026-03-10", new Date(2026, 2, 10, 0, 0))?.text).toBe("Due today");
    // Spring and autumn clock changes in Europe and America all fall inside these spans.
    expect(todoDueLabel("2026-04-05", new Date(2026, 2, 1, 12))?.text).toBe("Due 05 Apr");
    expect(todoDueLabel("2026-03-01", new Date(2026, 3, 5, 0, 30))?.text).toBe("35d overdue");
    expect(todoDueLabel("2026-10-20", new Date(2026, 11, 1, 0, 30))?.text).toBe("42d overdue");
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
