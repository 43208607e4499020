// The gear priority scale: four levels in rank order; "low" is an old name of the standard level.

export type PriorityLevel = "critical" | "essential" | "high" | "medium";
export type PriorityTone = "danger" | "orange" | "warning" | "neutral";

interface PriorityInfo {
  value: PriorityLevel;
  label: string;
  tone: PriorityTone;
  classes: string;
}

const MUTED_CLASSES = "bg-muted text-muted-foreground border-border";

const LEVELS: readonly PriorityInfo[] = [
  { value: "critical", label: "Critical", tone: "danger", classes: "bg-destructive/10 text-destructive border-destructive/20" },
  { value: "essential", label: "Essential", tone: "orange", classes: "bg-orange-500/10 text-orange-600 border-orange-500/20" },
  { value: "high", label: "High-Priority", tone: "warning", classes: "bg-amber-500/10 text-amber-600 border-amber-500/20" },
  { value: "medium", label: "Standard", tone: "neutral", classes: MUTED_CLASSES },
];

export const DEFAULT_PRIORITY: PriorityLevel = "medium";
export const PRIORITY_OPTIONS = LEVELS.map(({ value, label }) => ({ value, label }));
/** The Priority column's narrowest width, in px. */
export const PRIORITY_COLUMN_MIN_WIDTH = 112;

const HIGH_LEVELS = new Set<string>(["critical", "essential", "high"]);

export function normalizePriority(value: string | null | undefined): string {
  const text = (value ?? "").trim().toLowerCase();
  return text === "low" ? "medium" : text;
}

export function isPriorityLevel(value: string | null | undefined): value is PriorityLevel {
  return LEVELS.some((level) => level.value === value);
}

function levelOf(value: string | null | undefined): PriorityInfo | undefined {
  const normalized = normalizePriority(value);
  return LEVELS.find((level) => level.value === normalized);
}

export function priorityLabel(value: string | null | undefined): string {
  const level = levelOf(value);
  if (level) return level.label;
  const text = (value ?? "").trim();
  return text === "" ? "" : text.charAt(0).toUpperCase() + text.slice(1).toLowerCase();
}

export function priorityRank(value: string | null | undefined): number {
  const level = levelOf(value);
  return level ? LEVELS.indexOf(level) : LEVELS.length;
}

export function isHighPriority(value: string | null | undefined): boolean {
  return HIGH_LEVELS.has(normalizePriority(value));
}

export function nextPriority(value: string | null | undefined): PriorityLevel {
  const level = levelOf(value);
  if (!level) return "critical";
  return LEVELS[(LEVELS.indexOf(level) + 1) % LEVELS.length]?.value ?? "critical";
}

export function priorityTone(value: string | null | undefined): PriorityTone {
  return levelOf(value)?.tone ?? "neutral";
}

export function priorityClasses(value: string | null | undefined): string {
  return levelOf(value)?.classes ?? MUTED_CLASSES;
}

export interface PriorityCount {
  value: string;
  label: string;
  count: number;
}

export function groupPriorityCounts(rows: readonly { urgency: string | null; count: number }[]): PriorityCount[] {
  const counts = new Map<string, number>();
  for (const row of rows) {
    const value = normalizePriority(row.urgency);
    counts.set(value, (counts.get(value) ?? 0) + Number(row.count || 0));
  }
  return [...counts]
    .map(([value, count]) => ({ value, label: priorityLabel(value), count }))
    .sort((a, b) => priorityRank(a.value) - priorityRank(b.value) || a.value.localeCompare(b.value));
}

export function highPriorityCount(rows: readonly { urgency: string | null; count: number }[]): number {
  return rows.reduce((sum, row) => (isHighPriority(row.urgency) ? sum + Number(row.count || 0) : sum), 0);
}
