// One account's behaviour: engagement state, lifecycle milestone statuses and its days of activity.

export interface Milestone {
  key: string;
  label: string;
  first_at: string | null;
  before_cutover: boolean;
}

export interface MilestonesAnswer {
  milestones: Milestone[];
  reached_count: number;
}

export interface EngagementAnswer {
  days_since_last_activity: number | null;
  last_seen: string | null;
  total_events: number;
  active_days: number;
}

export interface ActivityAnswer {
  days: { day: string; events: number }[];
  total_events: number;
}

export type EngagementState = "active" | "quiet" | "dormant" | "unknown";

export function engagementState(daysSince: number | null | undefined): EngagementState {
  if (typeof daysSince !== "number") return "unknown";
  if (daysSince <= 7) return "active";
  if (daysSince <= 30) return "quiet";
  return "dormant";
}

export type MilestoneStatus = "reached" | "stopped" | "later" | "unrecorded";

/** Reached with a date; else unrecorded when an older account reached none; else stopped right after the last reached one. */
export function milestoneStatuses(milestones: readonly Milestone[], predatesCutover: boolean): MilestoneStatus[] {
  let last = -1;
  milestones.forEach((milestone, index) => {
    if (milestone.first_at) last = index;
  });
  return milestones.map((milestone, index) => {
    if (milestone.first_at) return "reached";
    if (predatesCutover && last === -1) return "unrecorded";
    if (index === last + 1) return "stopped";
    return "later";
  });
}

const MAX_DAYS = 400;
const DAY_MS = 86_400_000;

/** Every UTC day of the window with its count (0 when missing), at most 400; the answer's days as they are when the window is unreadable. */
export function fillActivityDays(
  answer: ActivityAnswer | undefined,
  window: { start: string; end: string } | undefined,
): { day: string; events: number }[] | null {
  if (!answer) return null;
  const start = window ? Date.parse(window.start) : Number.NaN;
  const end = window ? Date.parse(window.end) : Number.NaN;
  if (Number.isNaN(start) || Number.isNaN(end)) return answer.days;
  const counts = new Map(answer.days.map((entry) => [entry.day, entry.events]));
  const days: { day: string; events: number }[] = [];
  const last = new Date(end).toISOString().slice(0, 10);
  for (let at = Date.parse(new Date(start).toISOString().slice(0, 10)); days.length < MAX_DAYS; at += DAY_MS) {
    const day = new Date(at).toISOString().slice(0, 10);
    if (day > last) break;
    days.push({ day, events: counts.get(day) ?? 0 });
  }
  return days;
}

/** The account's cutover: the first answer's, when the account was created before it. */
export function predatesCutover(createdAt: string | null | undefined, cutoverAt: string | undefined): boolean {
  if (!createdAt || !cutoverAt) return false;
  const created = Date.parse(createdAt);
  const cutover = Date.parse(cutoverAt);
  return !Number.isNaN(created) && !Number.isNaN(cutover) && created < cutover;
}
