import { describe, expect, it } from "vitest";

import { engagementState, fillActivityDays, milestoneStatuses, type Milestone } from "../behaviour";

const milestones = (...reached: boolean[]): Milestone[] =>
  reached.map((hit, index) => ({
    key: `m${index}`,
    label: `M${index}`,
    first_at: hit ? "2026-09-01T00:00:00Z" : null,
    before_cutover: false,
  }));

describe("engagementState", () => {
  it.each([
    [7, "active"],
    [8, "quiet"],
    [30, "quiet"],
    [31, "dormant"],
    [null, "unknown"],
  ])("%s days since the last event is %s", (days, state) => {
    expect(engagementState(days)).toBe(state);
  });
});

describe("milestoneStatuses", () => {
  it.each([
    ["an older account with none reached", milestones(false, false, false, false, false), true, Array(5).fill("unrecorded")],
    [
      "a newer account with the first two reached",
      milestones(true, true, false, false, false),
      false,
      ["reached", "reached", "stopped", "later", "later"],
    ],
    ["a newer account with none reached", milestones(false, false, false), false, ["stopped", "later", "later"]],
    ["an older account with one reached", milestones(true, false, false), true, ["reached", "stopped", "later"]],
  ])("%s", (_, list, older, expected) => {
    expect(milestoneStatuses(list, older)).toEqual(expected);
  });
});

describe("fillActivityDays", () => {
  it("fills every day of the window with its count", () => {
    const days = fillActivityDays(
      { days: [{ day: "2026-03-02", events: 4 }], total_events: 4 },
      { start: "2026-03-01T10:00:00Z", end: "2026-03-03T08:00:00Z" },
    );
    expect(days).toEqual([
      { day: "2026-03-01", events: 0 },
      { day: "2026-03-02", events: 4 },
      { day: "2026-03-03", events: 0 },
    ]);
  });

  it("draws a two-year window as its first 400 days and keeps the days of an unreadable one", () => {
    const long = fillActivityDays({ days: [], total_events: 0 }, { start: "2024-01-01T00:00:00Z", end: "2026-01-01T00:00:00Z" });
    expect(long).toHaveLength(400);
    expect(long?.[0]?.day).toBe("2024-01-01");
    const kept = [{ day: "2026-03-02", events: 1 }];
    expect(fillActivityDays({ days: kept, total_events: 1 }, { start: "soon", end: "later" })).toEqual(kept);
    expect(fillActivityDays(undefined, undefined)).toBeNull();
  });
});
