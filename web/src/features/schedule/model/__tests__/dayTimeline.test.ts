import { describe, expect, it } from "vitest";

import { resolveDayTimeline, shotMinutes, sumDayTimelineMinutes, type TimelineEvent, type TimelineStrip } from "../dayTimeline";

const strip = (scene_id: string, order_index: number, duration_override: number | null = null): TimelineStrip => ({
  shoot_day_id: "d1",
  scene_id,
  order_index,
  duration_override,
});
const event = (id: string, order_index: number, duration_minutes: number | null, kind = "lunch"): TimelineEvent => ({
  id,
  kind,
  label: id,
  duration_minutes,
  order_index,
});
const shot = (id: string, scene: string, duration: string | null) => ({ id, shotlist_scene_id: scene, duration });

function resolve(input: Partial<Parameters<typeof resolveDayTimeline>[0]>) {
  return resolveDayTimeline({ dayCallTime: "06:00", strips: [], events: [], dayShots: [], assignments: [], ...input });
}

describe("resolving a day's timeline", () => {
  it.each([
    ["no call time", null, "07:00"],
    ["a call with seconds", "06:30:00", "06:30"],
    ["a plain call", "08:15", "08:15"],
  ])("an empty day with %s wraps at its call", (_, call, expected) => {
    const timeline = resolve({ dayCallTime: call });
    expect(timeline).toMatchObject({ callTime: expected, wrapTime: expected, totalMinutes: 0, entries: [] });
  });

  it("lays strips and events end to end in one order, a strip first at a shared index, shots filling their strip", () => {
    const timeline = resolve({
      strips: [strip("s1", 0), strip("s2", 2, 45)],
      events: [event("call", 0, 0, "crew_call"), event("lunch", 1, 30), event("wrap", 3, null, "wrap")],
      dayShots: [shot("a", "s1", "10m"), shot("b", "s1", "1h 30m"), shot("stray", "s9", "20m")],
      assignments: [{ shot_id: "a", duration_override: null }],
    });
    expect(timeline.entries.map((e) => [e.key, e.startTime, e.endTime])).toEqual([
      ["strip:d1:s1", "06:00", "07:40"],
      ["event:call", "07:40", "07:40"],
      ["event:lunch", "07:40", "08:10"],
      ["strip:d1:s2", "08:10", "08:55"],
      ["event:wrap", "08:55", "08:55"],
    ]);
    const first = timeline.entries[0];
    expect(first?.kind === "strip" && first.shots.map((s) => [s.shot.id, s.startTime, s.durationMinutes])).toEqual([
      ["a", "06:00", 10],
      ["b", "06:10", 90],
    ]);
    expect(timeline.totalMinutes).toBe(175);
  });

  it("a strip lasts as long as its shots, and its own override only once it has none", () => {
    const strips = [strip("s1", 0, 90)];
    const withShots = resolve({ strips, dayShots: [shot("a", "s1", "10m"), shot("b", "s1", "20m")] });
    expect(withShots.entries[0]?.durationMinutes).toBe(30);
    expect(resolve({ strips }).entries[0]?.durationMinutes).toBe(90);
  });

  it("runs past midnight without wrapping its minutes", () => {
    const timeline = resolve({ dayCallTime: "23:00", strips: [strip("s1", 0, 150)] });
    expect([timeline.wrapMinutes, timeline.wrapTime, timeline.totalMinutes]).toEqual([1530, "01:30", 150]);
  });

  it("agrees with the quick total", () => {
    const input = {
      strips: [strip("s1", 0, 90), strip("s2", 1, 15)],
      events: [event("lunch", 2, 30), event("odd", 3, -5)],
      dayShots: [shot("a", "s1", "1:30"), shot("b", "s1", "2 hours")],
      assignments: [{ shot_id: "b", duration_override: 0 }],
    };
    expect(sumDayTimelineMinutes(input)).toBe(resolve(input).totalMinutes);
    expect(resolve(input).totalMinutes).toBe(2 + 0 + 15 + 30);
  });
});

describe("a scheduled shot's minutes", () => {
  it.each([
    ["1:30", null, 2],
    ["1:30", 0, 0],
    ["1:30", 45, 45],
    ["1h 30m", null, 90],
    ["90s", null, 2],
    ["", null, 0],
    ["soon", null, 0],
    [null, -4, 0],
  ])("duration %j with override %j counts %i", (duration, override, expected) => {
    expect(shotMinutes({ duration }, override)).toBe(expected);
  });
});
