// How the retention grid reads its cohorts.
import type { RetentionCohort } from "./analytics";

export function splitCohorts(cohorts: readonly RetentionCohort[]) {
  const measurable = cohorts.filter((cohort) => cohort.reliable && cohort.size > 0);
  const unmeasurable = cohorts.filter((cohort) => !cohort.reliable);
  const maxOffset = measurable.reduce((max, cohort) => Math.max(max, ...cohort.cells.map((cell) => cell.offset)), 0);
  return { measurable, unmeasurable, maxOffset };
}

/** A cell's fill by share: none at 0, then three blue steps by thirds. */
export function cellFill(pct: number): { background: string; color: string; bordered: boolean } {
  if (pct <= 0) return { background: "transparent", color: "var(--text-sec)", bordered: true };
  if (pct < 1 / 3) return { background: "var(--color-blue-8)", color: "var(--text-pri)", bordered: false };
  if (pct < 2 / 3) return { background: "var(--color-blue-9)", color: "var(--text-pri)", bordered: false };
  return { background: "var(--color-blue-11)", color: "var(--text-on-solid-dark)", bordered: false };
}
