// Which of a scene's shots a day covers, which lie on other days and which are still to place.

export interface CoverageDay {
  id: string;
  label: string | null;
  dayNumber: number;
}

export interface OtherDayGroup {
  dayId: string;
  dayNumber: number;
  dayLabel: string;
  shotIds: string[];
}

export interface MultiDayShot {
  shotId: string;
  dayNumbers: number[];
  otherDayNumbers: number[];
  onThisDay: boolean;
}

export interface SceneCoverage {
  sceneId: string;
  total: number;
  onThisDay: string[];
  onOtherDays: OtherDayGroup[];
  unscheduled: string[];
  isSplit: boolean;
  multiDayShots: MultiDayShot[];
}

const MISSING_DAY = Number.MAX_SAFE_INTEGER;

export function computeDayShotCoverage(input: {
  targetDayId: string;
  shots: readonly { id: string; shotlist_scene_id: string | null }[];
  assignments: readonly { shot_id: string; shoot_day_id: string }[];
  days: readonly CoverageDay[];
}): SceneCoverage[] {
  const daysById = new Map(input.days.map((day) => [day.id, day]));
  const numberOf = (dayId: string) => daysById.get(dayId)?.dayNumber ?? MISSING_DAY;
  const daysOfShot = new Map<string, Set<string>>();
  for (const row of input.assignments) {
    const days = daysOfShot.get(row.shot_id) ?? new Set<string>();
    days.add(row.shoot_day_id);
    daysOfShot.set(row.shot_id, days);
  }
  const scenes = new Map<string, string[]>();
  for (const shot of input.shots) {
    if (shot.shotlist_scene_id === null) continue;
    scenes.set(shot.shotlist_scene_id, [...(scenes.get(shot.shotlist_scene_id) ?? []), shot.id]);
  }
  return [...scenes].map(([sceneId, shotIds]) => {
    const onThisDay: string[] = [];
    const unscheduled: string[] = [];
    const groups = new Map<string, string[]>();
    const multiDayShots: MultiDayShot[] = [];
    for (const shotId of shotIds) {
      const days = [...(daysOfShot.get(shotId) ?? [])];
      const here = days.includes(input.targetDayId);
      if (days.length >= 2) {
        multiDayShots.push({
          shotId,
          dayNumbers: days.map(numberOf).sort((a, b) => a - b),
          otherDayNumbers: days
            .filter((day) => day !== input.targetDayId)
            .map(numberOf)
            .sort((a, b) => a - b),
          onThisDay: here,
        });
      }
      if (here) onThisDay.push(shotId);
      else if (days.length === 0) unscheduled.push(shotId);
      else for (const day of days) groups.set(day, [...(groups.get(day) ?? []), shotId]);
    }
    const onOtherDays = [...groups]
      .map(([dayId, ids]) => {
        const day = daysById.get(dayId);
        const dayNumber = numberOf(dayId);
        const dayLabel = day ? day.label?.trim() || `Day ${dayNumber}` : "another day";
        return { dayId, dayNumber, dayLabel, shotIds: ids };
      })
      .sort((a, b) => a.dayNumber - b.dayNumber);
    return {
      sceneId,
      total: shotIds.length,
      onThisDay,
      onOtherDays,
      unscheduled,
      isSplit: onThisDay.length < shotIds.length,
      multiDayShots,
    };
  });
}

export function describeShotCoverage(coverage: SceneCoverage): { state: "covered" | "partial"; text: string } {
  if (coverage.unscheduled.length === 0) return { state: "covered", text: "Fully covered" };
  const placed = coverage.total - coverage.unscheduled.length;
  const parts = [
    `${placed} of ${coverage.total} scheduled`,
    ...coverage.onOtherDays.map((group) => `${group.shotIds.length} on Day ${group.dayNumber}`),
    `${coverage.unscheduled.length} to place`,
  ];
  return { state: "partial", text: parts.join(", ") };
}

function joinList(items: string[]): string {
  if (items.length <= 1) return items.join("");
  if (items.length === 2) return `${items[0]} and ${items[1]}`;
  return `${items.slice(0, -1).join(", ")} and ${items.at(-1)}`;
}

export function describeMultiDayShot(shot: MultiDayShot): string {
  const count = shot.dayNumbers.length === 2 ? "twice" : `${shot.dayNumbers.length} times`;
  const days = [...shot.otherDayNumbers.map((n) => `Day ${n}`), ...(shot.onThisDay ? ["this day"] : [])];
  return `Scheduled ${count}: ${joinList(days)}`;
}

const DAY_TIMES = new Set(["day", "dawn", "golden hour"]);
const NIGHT_TIMES = new Set(["night", "dusk", "blue hour", "sunset"]);

export function dayNightCode(timeOfDay: string | null | undefined): "D" | "N" | "" {
  const value = (timeOfDay ?? "").trim().toLowerCase();
  if (DAY_TIMES.has(value)) return "D";
  if (NIGHT_TIMES.has(value)) return "N";
  return "";
}

export function sceneDayNightCode(timeOfDay: string | null | undefined, suffix: string | null | undefined): string {
  const code = dayNightCode(timeOfDay);
  const rest = (suffix ?? "").trim();
  return code && rest ? `${code}${rest}` : code || rest;
}
