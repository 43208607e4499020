// A shoot day's plan as clock times: strips and events share one order, each starts where the one
// before ends, from the day's call. Every view that shows a day's times reads this.
import { clockMinutes, DEFAULT_CALL_TIME, durationTextToMinutes, minutesToClock } from "./scheduleTiming";

export interface TimelineShot {
  id: string;
  shotlist_scene_id: string | null;
  duration?: string | number | null;
}

export interface TimelineStrip<Scene = unknown> {
  shoot_day_id: string;
  scene_id: string;
  order_index: number;
  duration_override: number | null;
  scene?: Scene;
  sceneNumber?: string | null;
}

export interface TimelineEvent {
  id: string;
  kind: string;
  label: string;
  duration_minutes: number | null;
  order_index: number;
  notes?: string | null;
  color?: string | null;
  icon_id?: string | null;
}

export interface TimelineAssignment {
  shot_id: string;
  duration_override: number | null;
}

export interface TimedShot<S extends TimelineShot = TimelineShot> {
  shot: S;
  durationMinutes: number;
  override: number | null;
  startMinutes: number;
  startTime: string;
  endTime: string;
}

interface EntryTiming {
  key: string;
  orderIndex: number;
  durationMinutes: number;
  startMinutes: number;
  startTime: string;
  endTime: string;
}

export type StripEntry<S extends TimelineShot, Scene> = EntryTiming & {
  kind: "strip";
  sceneId: string;
  strip: TimelineStrip<Scene>;
  shots: TimedShot<S>[];
};
export type EventEntry<E extends TimelineEvent> = EntryTiming & { kind: "event"; event: E };
export type TimelineEntry<S extends TimelineShot = TimelineShot, E extends TimelineEvent = TimelineEvent, Scene = unknown> =
  StripEntry<S, Scene> | EventEntry<E>;

export interface DayTimeline<S extends TimelineShot = TimelineShot, E extends TimelineEvent = TimelineEvent, Scene = unknown> {
  callTime: string;
  startMinutes: number;
  totalMinutes: number;
  wrapMinutes: number;
  wrapTime: string;
  entries: TimelineEntry<S, E, Scene>[];
}

export interface DayTimelineInput<S extends TimelineShot, E extends TimelineEvent, Scene> {
  dayCallTime: string | null | undefined;
  strips: readonly TimelineStrip<Scene>[];
  events: readonly E[];
  dayShots: readonly S[];
  assignments: readonly TimelineAssignment[];
}

/** One scheduled shot's minutes: a numeric override (0 included), else its own duration. */
export function shotMinutes(shot: { duration?: string | number | null }, override: number | null | undefined): number {
  if (typeof override === "number") return Math.max(0, override);
  const duration = shot.duration;
  if (typeof duration === "number") return duration > 0 ? Math.ceil(duration / 60) : 0;
  return durationTextToMinutes(duration);
}

export const shotInScene = (shot: { shotlist_scene_id: string | null }, sceneId: string) => shot.shotlist_scene_id === sceneId;

export function countShotsInScenes(shots: readonly { shotlist_scene_id: string | null }[], sceneIds: ReadonlySet<string>): number {
  return shots.filter((shot) => shot.shotlist_scene_id !== null && sceneIds.has(shot.shotlist_scene_id)).length;
}

/** "HH:MM" of a day's call: its first five characters, or "07:00" without one. */
export function dayCallTime(value: string | null | undefined): string {
  if (!value) return DEFAULT_CALL_TIME;
  return value.length >= 5 ? value.slice(0, 5) : value;
}

function overridesById(assignments: readonly TimelineAssignment[]): Map<string, number | null> {
  return new Map(assignments.map((row) => [row.shot_id, row.duration_override]));
}

function shotsOfScene<S extends TimelineShot>(dayShots: readonly S[], sceneId: string): S[] {
  return dayShots.filter((shot) => shotInScene(shot, sceneId));
}

const stripMinutes = (shotsMinutes: number[], override: number | null) =>
  shotsMinutes.length > 0 ? shotsMinutes.reduce((a, b) => a + b, 0) : Math.max(0, override ?? 0);

/** The day's total minutes without laying the timeline out; equals the timeline's `totalMinutes`. */
export function sumDayTimelineMinutes(input: Omit<DayTimelineInput<TimelineShot, TimelineEvent, unknown>, "dayCallTime">): number {
  const overrides = overridesById(input.assignments);
  const strips = input.strips.reduce((sum, strip) => {
    const minutes = shotsOfScene(input.dayShots, strip.scene_id).map((shot) => shotMinutes(shot, overrides.get(shot.id) ?? null));
    return sum + stripMinutes(minutes, strip.duration_override);
  }, 0);
  return strips + input.events.reduce((sum, event) => sum + Math.max(0, event.duration_minutes ?? 0), 0);
}

export function resolveDayTimeline<S extends TimelineShot, E extends TimelineEvent, Scene>(
  input: DayTimelineInput<S, E, Scene>,
): DayTimeline<S, E, Scene> {
  const callTime = dayCallTime(input.dayCallTime);
  const startMinutes = clockMinutes(callTime);
  const overrides = overridesById(input.assignments);

  // A stable sort keeps the given order within one kind; at one index a strip comes first.
  const ordered = [
    ...input.strips.map((strip) => ({ kind: "strip" as const, strip, rank: 0 })),
    ...input.events.map((event) => ({ kind: "event" as const, event, rank: 1 })),
  ].sort((a, b) => {
    const indexA = a.kind === "strip" ? a.strip.order_index : a.event.order_index;
    const indexB = b.kind === "strip" ? b.strip.order_index : b.event.order_index;
    return indexA - indexB || a.rank - b.rank;
  });

  let clock = startMinutes;
  const entries = ordered.map((item): TimelineEntry<S, E, Scene> => {
    const start = clock;
    if (item.kind === "event") {
      const durationMinutes = Math.max(0, item.event.duration_minutes ?? 0);
      clock += durationMinutes;
      return {
        kind: "event",
        key: `event:${item.event.id}`,
        orderIndex: item.event.order_index,
        durationMinutes,
        startMinutes: start,
        startTime: minutesToClock(start),
        endTime: minutesToClock(clock),
        event: item.event,
      };
    }
    const { strip } = item;
    let shotClock = start;
    const shots = shotsOfScene(input.dayShots, strip.scene_id).map((shot): TimedShot<S> => {
      const override = overrides.get(shot.id) ?? null;
      const durationMinutes = shotMinutes(shot, override);
      const shotStart = shotClock;
      shotClock += durationMinutes;
      return {
        shot,
        durationMinutes,
        override,
        startMinutes: shotStart,
        startTime: minutesToClock(shotStart),
        endTime: minutesToClock(shotClock),
      };
    });
    const durationMinutes = stripMinutes(
      shots.map((shot) => shot.durationMinutes),
      strip.duration_override,
    );
    clock += durationMinutes;
    return {
      kind: "strip",
      key: `strip:${strip.shoot_day_id}:${strip.scene_id}`,
      orderIndex: strip.order_index,
      durationMinutes,
      startMinutes: start,
      startTime: minutesToClock(start),
      endTime: minutesToClock(clock),
      sceneId: strip.scene_id,
      strip,
      shots,
    };
  });

  return { callTime, startMinutes, totalMinutes: clock - startMinutes, wrapMinutes: clock, wrapTime: minutesToClock(clock), entries };
}
