// Who may be deleted: a cast member in shots, or a crew member on shoot days, is archived instead.
import { plural } from "@/lib/util/plural";
import type { PersonKind } from "./peopleRows";

/** The refusal for a member still in use, or null when they may go. */
export function deleteRefusal(kind: PersonKind, uses: number): string | null {
  if (uses <= 0) return null;
  return `Assigned to ${plural(uses, kind === "cast" ? "shot" : "shoot day")}. Archive instead.`;
}

export interface BulkDeletePlan {
  cast: string[];
  crew: string[];
  skippedCast: number;
  skippedCrew: number;
}

/** The selected members split into those that go and those kept because they are in use. */
export function planBulkDelete(
  selected: readonly { _kind: PersonKind; id: string }[],
  usesOf: (kind: PersonKind, id: string) => number,
): BulkDeletePlan {
  const plan: BulkDeletePlan = { cast: [], crew: [], skippedCast: 0, skippedCrew: 0 };
  for (const row of selected) {
    const used = usesOf(row._kind, row.id) > 0;
    if (row._kind === "cast") {
      if (used) plan.skippedCast += 1;
      else plan.cast.push(row.id);
    } else if (used) plan.skippedCrew += 1;
    else plan.crew.push(row.id);
  }
  return plan;
}

/** What the toast says about the members that were kept, or null when none were. */
export function skippedText(plan: BulkDeletePlan): string | null {
  const parts = [
    plan.skippedCast > 0 ? `${plan.skippedCast} member(s) skipped (assigned to shots)` : null,
    plan.skippedCrew > 0 ? `${plan.skippedCrew} member(s) skipped (assigned to shoot days)` : null,
  ].filter((part) => part !== null);
  return parts.length > 0 ? parts.join("; ") : null;
}
