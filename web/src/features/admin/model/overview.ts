// The Overview's answer and the arithmetic of its tiles and cards.

export interface SignupPoint {
  date: string;
  count: number;
}

export interface RecentSignup {
  id: string;
  display_name: string | null;
  email: string | null;
  avatar_url: string | null;
  created_at: string;
  last_sign_in_at?: string | null;
  last_seen_at?: string | null;
}

export interface EmailPulse {
  sent: number;
  delivered: number;
  opened: number;
  clicked: number;
}

export interface OverviewStats {
  period: { end: string };
  totals: { users: number; new: number; active_7d: number };
  signup_series: SignupPoint[];
  email_pulse_7d: EmailPulse;
  recent_signups: RecentSignup[];
}

export interface HalfComparison {
  previous: number;
  current: number;
  delta: number;
  /** delta against the previous half in percent; none when the previous half counts 0. */
  pct: number | null;
}

/** Splits the series at floor(n / 2); with an odd length the current half is one day longer. */
export function compareHalves(series: readonly SignupPoint[]): HalfComparison {
  const middle = Math.floor(series.length / 2);
  const sum = (points: readonly SignupPoint[]) => points.reduce((total, point) => total + (point.count ?? 0), 0);
  const previous = sum(series.slice(0, middle));
  const current = sum(series.slice(middle));
  const delta = current - previous;
  return { previous, current, delta, pct: previous === 0 ? null : (delta / previous) * 100 };
}

/** "no change", "+3" or "-3". */
export function deltaText(delta: number): string {
  if (delta === 0) return "no change";
  return delta > 0 ? `+${delta}` : String(delta);
}

/** The share of the base active in the last week, in whole percent; 0 without accounts. */
export function activeShare(active: number, users: number): number {
  return users > 0 ? Math.round((active / users) * 100) : 0;
}

/** "Last 1 day", "Last 30 days". */
export function lastDaysText(days: number): string {
  return `Last ${days} ${days === 1 ? "day" : "days"}`;
}
