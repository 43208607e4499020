import { afterAll, beforeAll, describe, expect, it } from "vitest";

import {
  averageShotsPerDay,
  averageVelocity,
  daysUntilStart,
  efficiencyPoints,
  formatShotDuration,
  overallReadiness,
  readinessSignals,
  readinessSummary,
  readinessTone,
  shotCompletionFigures,
  signalTone,
  timingsFromRows,
  type CallsheetContent,
} from "../progress";

const sheet = (patch: Partial<CallsheetContent> = {}): CallsheetContent => ({
  shoot_day_id: null,
  general_call_time: null,
  location_name: null,
  address: null,
  ...patch,
});

describe("shot completion", () => {
  it.each([
    [
      { total_shots: 12, completed_shots: 5, completion_percent: 41.7 },
      { total: 12, completed: 5, percent: 42, remaining: 7 },
    ],
    [
      { total_shots: 8, completed_shots: 1, completion_percent: 12.5 },
      { total: 8, completed: 1, percent: 13, remaining: 7 },
    ],
    [
      { total_shots: 2, completed_shots: 3, completion_percent: 100 },
      { total: 2, completed: 3, percent: 100, remaining: 0 },
    ],
  ])("reads %o as %o", (result, figures) => {
    expect(shotCompletionFigures(result)).toEqual(figures);
  });

  it("has nothing to show without shots", () => {
    expect(shotCompletionFigures({ total_shots: 0, completed_shots: 0, completion_percent: 0 })).toBeNull();
    expect(shotCompletionFigures(null)).toBeNull();
  });
});

describe("scene readiness", () => {
  const row = (is_ready: boolean) => ({ scene_number: "1", heading: "", shot_count: 1, has_duration: is_ready, is_ready });

  it("counts ready scenes and rounds the share", () => {
    expect(readinessSummary([row(true), row(false), row(false)])).toEqual({ ready: 1, total: 3, percent: 33 });
  });

  it.each([
    [100, "success"],
    [51, "warning"],
    [50, "destructive"],
    [0, "destructive"],
  ])("draws %i %% as %s", (percent, tone) => {
    expect(readinessTone(percent)).toBe(tone);
  });

  it.each([
    [100, "success"],
    [50, "warning"],
    [49, "destructive"],
  ])("draws a countdown signal of %i %% as %s", (value, tone) => {
    expect(signalTone(value)).toBe(tone);
  });
});

describe("countdown readiness", () => {
  it("has the single signal Shots when only shots exist, and the overall equals it", () => {
    const signals = readinessSignals({
      shots: [{ status: "completed" }, { status: "done" }, { status: "planned" }],
      crew: [],
      equipment: [],
      callsheets: [],
    });
    expect(signals).toEqual([{ label: "Shots", total: 3, completed: 2, value: 67 }]);
    expect(overallReadiness(signals)).toBe(67);
  });

  it("counts confirmed crew, confirmed or ready gear, and only call sheets with content", () => {
    const signals = readinessSignals({
      shots: [],
      crew: [{ status: "confirmed" }, { status: "pending" }],
      equipment: [{ status: "ready" }, { status: "confirmed" }, { status: "needed" }, { status: "missing" }],
      callsheets: [sheet({ shoot_day_id: "d1" }), sheet({ location_name: "  " }), sheet({ address: "1 Main St" }), sheet()],
    });
    expect(signals.map((s) => [s.label, s.completed, s.total, s.value])).toEqual([
      ["Crew", 1, 2, 50],
      ["Gear", 2, 4, 50],
      ["Callsheets", 2, 4, 50],
    ]);
    expect(overallReadiness(signals)).toBe(50);
    expect(overallReadiness([])).toBe(0);
  });
});

describe("days until the start date, in local calendar days", () => {
  const zone = process.env.TZ;
  beforeAll(() => {
    // Far from UTC, so a count in UTC days or in 24-hour periods would come out differently.
    process.env.TZ = "Pacific/Auckland";
  });
  afterAll(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  it.each([
    ["two days before", new Date(2026, 2, 8, 12, 0), 2],
    ["just after midnight on the eve", new Date(2026, 2, 9, 0, 5), 1],
    ["late on the eve", new Date(2026, 2, 9, 23, 59), 1],
    ["on the first day", new Date(2026, 2, 10, 0, 1), 0],
    ["the day after", new Date(2026, 2, 11, 9, 0), -1],
  ])("%s of 2026-03-10", (_when, now, days) => {
    expect(daysUntilStart("2026-03-10", now)).toBe(days);
  });

  it("has no count without a usable date", () => {
    expect(daysUntilStart(null, new Date())).toBeNull();
    expect(daysUntilStart("soon", new Date())).toBeNull();
  });
});

describe("efficiency trend", () => {
  const timings = timingsFromRows([
    { shot_id: "a", started_at: "2026-03-01T09:00:00Z", completed_at: "2026-03-01T09:03:00Z" },
    { shot_id: "b", started_at: "2026-03-01T10:00:00Z", completed_at: "2026-03-01T10:06:00Z" },
    { shot_id: "c", started_at: null, completed_at: "2026-03-02T10:00:00Z" },
  ]);

  it.each([
    [[1, 2], 2],
    [[1, 1, 2], 1],
    [[], 0],
  ])("shots per day of %j average %i (half rounds up)", (counts, average) => {
    expect(averageShotsPerDay(counts.map((n, i) => ({ day: `2026-03-0${i + 1}`, completed_count: n })))).toBe(average);
  });

  it("labels days by month and day and averages the timed shots of each day in minutes", () => {
    expect(timings).toHaveLength(2);
    const trend = [
      { day: "2026-03-01", completed_count: 2 },
      { day: "2026-03-02", completed_count: 1 },
    ];
    expect(efficiencyPoints(trend, timings)).toEqual([
      { label: "03-01", shots: 2, avgMinutes: 4.5 },
      { label: "03-02", shots: 1, avgMinutes: null },
    ]);
  });

  it.each([
    [0, "0s"],
    [59_999, "59s"],
    [60_000, "1m 0s"],
    [270_500, "4m 30s"],
  ])("formats %i ms as %s", (ms, text) => {
    expect(formatShotDuration(ms)).toBe(text);
  });

  it("averages the scenes' velocity to one decimal", () => {
    const row = (velocity: number) => ({ scene_number: "1", shots_completed: 1, shots_total: 2, velocity });
    expect(averageVelocity([row(1), row(2), row(2)])).toBe("1.7");
  });
});
